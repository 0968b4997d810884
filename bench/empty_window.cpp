// The yardstick for start-up: the least that a Qt program can do.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}
