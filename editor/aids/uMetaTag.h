// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

class MainHost;

// The three meta tags for author, description and keywords, each followed by
// a line feed. Nothing is escaped or trimmed.
QString buildMetaTags(const QString &author, const QStringList &descriptionLines,
                      const QStringList &keywordLines);

// The lines of a multi-line field as typed: a final line break adds no empty
// line, and an empty field has none.
QStringList memoLines(const QString &text);

// The Meta Tags dialog: author, description and keywords in, three tags out.
class TfrmMeta : public QDialog
{
    Q_OBJECT

public:
    TfrmMeta(MainHost &host, QWidget *owner);

    QLineEdit *txtAuthor() const { return m_txtAuthor; }
    QPlainTextEdit *memDesc() const { return m_memDesc; }
    QPlainTextEdit *memKey() const { return m_memKey; }

public slots:
    void Button1Click(); // "OK": inserts the tags and closes

protected:
    void showEvent(QShowEvent *event) override;

private:
    MainHost &m_host;
    QLineEdit *m_txtAuthor = nullptr;
    QPlainTextEdit *m_memDesc = nullptr;
    QPlainTextEdit *m_memKey = nullptr;
};

} // namespace corvane
