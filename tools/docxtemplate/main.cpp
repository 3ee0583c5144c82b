// Build-time packer of the Word template: thermal-docx-template <template folder> <target .docx>.
// Packs the folder's contents (no root entry) the way the Word export packs its documents.

#include "pdf/word/docxzip.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <template folder> <target .docx>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo(folder).isDir() || !QDir().mkpath(QFileInfo(target).absolutePath())) {
        std::fprintf(stderr, "%s: cannot pack %s into %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    int code = ZipCode::Ok;
    if (!zipFolder(target, folder, code)) {
        std::fprintf(stderr, "%s: packing failed with code %d\n", argv[0], code);
        return 1;
    }
    return 0;
}
