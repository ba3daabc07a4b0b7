#pragma once

#include "exchange/question.h"

namespace Exchange {

// Aiken: a question line, its choices "A) ..." or "A. ...", and "ANSWER: B".
ParsedFile readAiken(const QString &text);
WrittenFile writeAiken(const QList<QuestionFiles::QuestionRecord> &records);

} // namespace Exchange
