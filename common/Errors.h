// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace corvane {

// The one error type of the program's logic. Event handlers let it travel up to
// the error display, which shows message() in a message box.
class Error : public std::exception
{
public:
    explicit Error(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// The user answered a question so that the command stops: the error display
// shows nothing, and whatever the command was part of stops too.
class Cancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

[[noreturn]] void throwCannotOpen(const QString &path);
[[noreturn]] void throwCannotCreate(const QString &path);
// The same followed by the system's reason for error (an errno value; 0
// adds none).
[[noreturn]] void throwCannotCreate(const QString &path, int error);

QString cannotOpenText(const QString &path);
QString cannotCreateText(const QString &path);
QString cannotCreateText(const QString &path, int error);

// The system's own words for an errno value, in the user's language.
QString systemReason(int error);

} // namespace corvane
