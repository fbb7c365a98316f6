// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A progress bar whose filled part is a left-to-right gradient, with the
// percentage written over it. Repaints only when what it shows changes, so it
// can be fed once per line of a long job.
class GradientProgress : public QWidget
{
    Q_OBJECT

public:
    explicit GradientProgress(QWidget *parent = nullptr);

    qint64 maximum() const { return m_maximum; }
    qint64 position() const { return m_position; }
    void setMaximum(qint64 maximum);
    void setPosition(qint64 position);

    // Whole percent shown, 0 to 100 (0 while the maximum is not positive).
    int percent() const;

    void setGradient(const QColor &start, const QColor &end);
    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    QColor gradientStart() const { return m_start; }
    QColor gradientEnd() const { return m_end; }
    QColor backgroundColor() const { return m_background; }
    QColor textColor() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int filledWidth() const;
    void refresh();

    qint64 m_maximum = 100;
    qint64 m_position = 0;
    QColor m_start = Qt::darkBlue;
    QColor m_end = Qt::lightGray;
    QColor m_background = Qt::black;
    QColor m_text = Qt::white;
    int m_shownWidth = -1;
    int m_shownPercent = -1;
};

} // namespace corvane
