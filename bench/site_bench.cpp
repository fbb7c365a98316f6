// SPDX-License-Identifier: GPL-3.0-or-later
// Check Site through its window, as a user waits for it: from the press of
// Check until the findings are listed and painted.
//   site_bench <folder>    prints the number of rows; the time goes to stderr
// Settings go to a folder of their own.
#include "editor/base/MainHost.h"
#include "editor/site/uCheckSite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace corvane;

namespace {

class BenchHost : public MainHost
{
public:
    void LoadFile(const QString &) override {}
    void SetDocumentName(const QString &) override {}
    void InsertText(const QByteArray &) override {}
    void ShowTrimmedMessage(const QString &) override {}
    QsciScintilla *editor() override { return nullptr; }
    QWidget *hostWidget() override { return &m_window; }

private:
    QWidget m_window;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: site_bench <folder>\n");
        return 2;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    BenchHost host;
    TfrmCheckSite window(host);
    window.setFolder(QString::fromLocal8Bit(argv[1]));
    window.show();
    QElapsedTimer timer;
    QObject::connect(&window, &TfrmCheckSite::checkFinished, &window, [&] {
        window.lvFindings->repaint();
        const qint64 ms = timer.elapsed();
        std::printf("%d\n", window.lvFindings->model()->rowCount());
        std::fprintf(stderr, "check site: %lld ms\n", static_cast<long long>(ms));
        app.quit();
    });
    QTimer::singleShot(100, &window, [&] {
        timer.start();
        window.btnCheck->click();
    });
    return app.exec();
}
