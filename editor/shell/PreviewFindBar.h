// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace corvane {

// A small find bar laid over the top right corner of a preview page.
class PreviewFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewFindBar(QWidget *parent = nullptr);

    // Moves the bar onto the page, shows it and puts the focus in its text box.
    void showOn(QWidget *page);
    QString text() const;
    bool matchCase() const;
    // Colours the text box when the last search found nothing.
    void setFound(bool found);

signals:
    void findRequested(const QString &text, bool backward, bool matchCase);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();
    void request(bool backward);

    QLineEdit *m_text = nullptr;
    QCheckBox *m_case = nullptr;
};

} // namespace corvane
