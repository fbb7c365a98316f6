#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace corvane {

// Lets a window accept files dropped from the desktop: announces the local
// files of a drop, in the order the drop lists them, from the event loop just
// after the drop.
class FileDropTarget : public QObject
{
    Q_OBJECT

public:
    // Watches target and is owned by it.
    explicit FileDropTarget(QWidget *target);

signals:
    void filesDropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace corvane
