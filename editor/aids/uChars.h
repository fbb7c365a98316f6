// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTableWidget;
class QTabWidget;

namespace corvane {

class MainHost;

// The Special Characters palette: a tool window over the main window whose
// cells insert their character as a numeric reference with the character's
// Windows-1252 code.
class TfrmChar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstCode = 123;
    static constexpr int LastCode = 254;

    TfrmChar(MainHost &host, QWidget *owner);

    QTableWidget *grid() const { return m_sgChars; }
    // "&#" + code + ";"
    static QByteArray reference(int code);

public slots:
    void sgCharsDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();

    MainHost &m_host;
    QTabWidget *m_pages = nullptr;
    QTableWidget *m_sgChars = nullptr;
    bool m_placed = false;
};

} // namespace corvane
