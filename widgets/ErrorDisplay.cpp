// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorDisplay.h"

#include "common/Errors.h"
#include "widgets/UiSeams.h"

#include <QApplication>
#include <new>

namespace corvane {

// Turns what a handler throws into a critical message box: runGuarded() picks the text by
// exception type and passes it to showError(), which hands a filled request to ui::showMessage().
void showError(QWidget *parent, const QString &text)
{
    ui::MessageRequest r;
    r.icon = QMessageBox::Critical;
    r.title = QApplication::applicationName();
    r.text = text;
    ui::showMessage(parent, r);
}

bool runGuarded(QWidget *parent, const std::function<void()> &handler)
{
    // The first matching clause wins, so bad_alloc must stand before its base std::exception to
    // keep the translated text. Cancelled falls through to the false result without a box.
    try {
        handler();
        return true;
    } catch (const Cancelled &) {
    } catch (const Error &e) {
        showError(parent, e.message());
    } catch (const std::bad_alloc &) {
        showError(parent, QCoreApplication::translate("corvane", "Out of memory"));
    } catch (const std::exception &e) {
        showError(parent, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showError(parent, QCoreApplication::translate("corvane", "Unknown error"));
    }
    return false;
}

} // namespace corvane
