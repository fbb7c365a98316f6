// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QComboBox>

namespace corvane {

// A drop-down list of named colours, each shown with a swatch. Typing is not
// possible: the value is always one of the listed names.
class ColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget *parent = nullptr);

    void addColor(const QString &name, const QColor &color);
    QString colorName() const { return currentText(); }
    QColor color() const;
    // Selects the colour of that name (any letter case); false when not listed.
    bool setColorName(const QString &name);
};

} // namespace corvane
