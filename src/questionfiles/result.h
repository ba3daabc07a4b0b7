// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionfileerror.h"

#include <utility>
#include <variant>

namespace QuestionFiles {

// The outcome of an operation: its value, or the error to show the user. File operations fail
// with a QuestionFileError; other code may give its own error type the same shape.
template<typename T, typename Error = QuestionFileError> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_outcome(std::move(value))
    { }
    Result(Error error)
        : m_outcome(std::move(error))
    { }

    bool ok() const { return std::holds_alternative<T>(m_outcome); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_outcome); }
    T &&value() && { return std::get<T>(std::move(m_outcome)); }
    const Error &error() const { return std::get<Error>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

// The outcome of an operation that gives nothing back but success.
using Status = Result<std::monostate>;

inline Status success()
{
    return std::monostate {};
}

} // namespace QuestionFiles
