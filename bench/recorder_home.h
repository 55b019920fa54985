#pragma once

// A home of its own for a recorder a benchmark starts: its data folder with
// the given files (paths below the data folder), a Videos folder, the
// camera allowed, and the environment that points the recorder at it. Header-only, as
// bench_process.h.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>

namespace bench {

inline QProcessEnvironment recorder_home(const QString& home, const QMap<QString, QByteArray>& data_files)
{
    const QString data = home + "/.local/share/VornCapture/VornCapture";
    QDir().mkpath(home + "/Videos");
    for (auto it = data_files.begin(); it != data_files.end(); ++it) {
        const QString path = data + "/" + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(it.value());
    }
    // A user who said yes to the camera before: a first start would ask in
    // the permission dialog, which a benchmark does not measure.
    QDir().mkpath(home + "/.config/VornCapture/VornCapture");
    QFile allowed(home + "/.config/VornCapture/VornCapture/privacy.ini");
    if (allowed.open(QIODevice::WriteOnly))
        allowed.write("[Camera]\nAllowed=true\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    return env;
}

} // namespace bench
