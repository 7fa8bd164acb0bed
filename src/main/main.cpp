#include <QApplication>
#include <QMainWindow>

#include <csignal>

#include "Public/UiVersion.h"

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(qKelo7310::DefaultProductName()));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
