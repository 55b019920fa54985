#pragma once

#include <QProcess>

#include <memory>

// Translucent top-level windows paint black on an X server without a
// compositing manager. Tests that look at such windows hold one of these:
// it starts xcompmgr on the test display unless one is already running, and
// stops the one it started (by its process) when it goes.
class ScopedCompositor
{
public:
    ScopedCompositor();
    ~ScopedCompositor();

    // Whether a compositing manager answers on the display.
    bool isRunning() const;

private:
    QProcess m_process;
};

// Cases that run on both kinds of desktop: the column "composited" with the
// rows "xcompmgr" and "bare".
void addCompositorRows();
// The desktop a row asks for: a compositing manager for the composited row,
// none for the bare one. The caller keeps the answer for the case; asAsked
// is false when the display cannot be had so (a compositing manager that is
// not ours runs, or none starts).
std::unique_ptr<ScopedCompositor> compositorForRow(bool composited, bool* asAsked);
