// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionfileerror.h"

#include <utility>
#include <variant>

namespace QuestionFiles {

// The outcome of a file operation: its value, or the error to show the user.
template<typename T> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_outcome(std::move(value))
    { }
    Result(QuestionFileError error)
        : m_outcome(std::move(error))
    { }

    bool ok() const { return std::holds_alternative<T>(m_outcome); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_outcome); }
    T &&value() && { return std::get<T>(std::move(m_outcome)); }
    const QuestionFileError &error() const { return std::get<QuestionFileError>(m_outcome); }

private:
    std::variant<T, QuestionFileError> m_outcome;
};

// The outcome of an operation that gives nothing back but success.
using Status = Result<std::monostate>;

inline Status success()
{
    return std::monostate {};
}

} // namespace QuestionFiles
