#pragma once

// A tool-preset store in a temporary folder, created on first use, for live view tests.

#include "base/toolpresetdb.h"

#include <QTemporaryDir>

#include <memory>

class TestPresetStore final {
public:
    ToolPresetDb *get()
    {
        if (!m_db)
            m_db = std::make_unique<ToolPresetDb>(m_dir.filePath(QStringLiteral("perset.db")));
        return m_db.get();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ToolPresetDb> m_db;
};
