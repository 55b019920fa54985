#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own for the length of a test: a disk that fills, or
// one mounted read-only. Mounting needs the right to; where it is refused,
// IsMounted is false and the test skips.
namespace PxTest {

class SmallVolume
{
public:
    // kilobytes: the volume's size; readOnly mounts it read-only.
    explicit SmallVolume(int kilobytes, bool readOnly = false);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool IsMounted() const { return m_bMounted; }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};

} // namespace PxTest
