#pragma once

// Answers for the report editor's dialogs and photos on disk for the document and editor tests.

#include "pdf/pdfeditdialogs.h"
#include "reportfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace PdfEditFakes {

class FakeDialogs final : public PdfEditDialogs {
public:
    QStringList pickPhotoPaths(QWidget *) override
    {
        ++photoQuestions;
        return photos;
    }
    QString pickSourcePhoto(QWidget *) override { return sourcePhoto; }
    int pickTemplate(QWidget *) override
    {
        ++templateQuestions;
        return templateAnswer;
    }
    int pickExportType(QWidget *) override { return exportType; }
    QString pickSavePath(QWidget *, const QString &title, const QString &startPath, const QString &filter) override
    {
        saveQuestions.append({ title, startPath, filter });
        return savePath;
    }

    QStringList photos;
    QString sourcePhoto;
    int templateAnswer = 1;
    int photoQuestions = 0;
    int templateQuestions = 0;
    int exportType = 0;
    QString savePath;
    QList<QStringList> saveQuestions; // title, start path, filter
};

class PhotoFolder {
public:
    // A family B photo (type 4) with every tool kind, a visible picture and extra rectangles.
    QString savedPhoto(const QString &name, int extraRectangles = 0)
    {
        ReportFixtures::SavedPhotoOptions options;
        options.extraRectangles = extraRectangles;
        return ReportFixtures::writeSavedPhoto(m_dir.filePath(name), options);
    }
    // savedPhoto with one extra rectangle R2 that lies wholly inside an exclusion outline.
    QString photoWithExcludedTool(const QString &name)
    {
        ReportFixtures::SavedPhotoOptions options;
        options.extraRectangles = 1;
        options.extraShields = { QRectF(0, 80, 15, 15) };
        return ReportFixtures::writeSavedPhoto(m_dir.filePath(name), options);
    }
    // A type 19 photo without a visible-light picture.
    QString familySPhoto(const QString &name)
    {
        ReportFixtures::CameraBlockOptions options;
        options.withDocument = true;
        return ReportFixtures::writeFamilySPhoto(m_dir.filePath(name), options);
    }
    QString textFile(const QString &name)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("not a photo");
        return file.fileName();
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace PdfEditFakes
