// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>

// One new empty folder as two programs see it: through the two mounts of a network folder that
// the network folder fixture started (its folder in TORVALE_NETWORK_FOLDER, the mounts' views of
// the served folder in its view1 and view2), as two machines of a class would, or else twice the
// same local temporary folder.
class SharedFolder
{
public:
    SharedFolder()
    {
        const QString fixture = qEnvironmentVariable("TORVALE_NETWORK_FOLDER");
        if (fixture.isEmpty()) {
            m_dir = std::make_unique<QTemporaryDir>();
            m_views = {m_dir->path(), m_dir->path()};
            m_served = m_dir->path();
            return;
        }
        QFile unavailable(fixture + QStringLiteral("/unavailable"));
        if (unavailable.open(QIODevice::ReadOnly)) {
            m_skipReason = QString::fromLocal8Bit(unavailable.readAll()).trimmed();
            return;
        }
        m_dir = std::make_unique<QTemporaryDir>(fixture + QStringLiteral("/view1/test-XXXXXX"));
        const QString name = QDir(m_dir->path()).dirName();
        m_views = {m_dir->path(), fixture + QStringLiteral("/view2/") + name};
        m_served = fixture + QStringLiteral("/srv/") + name;
    }

    // Why the network folder is not there; empty when it is (or none was asked for).
    QString skipReason() const { return m_skipReason; }
    bool isValid() const { return m_dir && m_dir->isValid() && QDir(m_views[1]).exists(); }
    // The folder as program `index` (0 or 1) sees it.
    QString view(int index) const { return m_views[std::size_t(index)]; }
    // The folder on the server itself, past the caches of both mounts: what truly landed.
    QString served() const { return m_served; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::array<QString, 2> m_views;
    QString m_served;
    QString m_skipReason;
};
