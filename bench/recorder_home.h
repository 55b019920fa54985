#pragma once

// A home of its own for a recorder a benchmark starts: its data folder with
// the given files (paths below the data folder), a Videos folder, and the
// environment that points the recorder at it. Header-only, as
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    return env;
}

// The recorder's user of that home has said yes to the camera: without it
// the webcam switch reads off.
inline bool allow_camera(const QString& home)
{
    const QString folder = home + "/.config/VornCapture/VornCapture";
    QDir().mkpath(folder);
    QFile f(folder + "/privacy.ini");
    return f.open(QIODevice::WriteOnly) && f.write("[Camera]\nAllowed=true\n") > 0;
}

} // namespace bench
