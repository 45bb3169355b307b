// Draws the schematic picture and the icon into a directory:
//   ldfo-artwork <directory>   writes schematic.png and icon.png there.
#include "Icon.h"
#include "LabelFont.h"
#include "Schematic.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: ldfo-artwork <directory>\n");
        return 2;
    }
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!artwork::LoadLabelFont()) {
        std::fprintf(stderr, "ldfo-artwork: Liberation Sans Bold is missing (fonts-liberation)\n");
        return 1;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    try {
        if (!artwork::DrawSchematic().save(directory.filePath("schematic.png"), "PNG")
            || !artwork::DrawIcon().save(directory.filePath("icon.png"), "PNG")) {
            std::fprintf(stderr, "ldfo-artwork: cannot write into %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ldfo-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
