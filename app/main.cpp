// Program body: start the application and show the first document window.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Morvel");
    window.resize(700, 500);
    window.show();
    return app.exec();
}
