#include "graphics/EditMarks.h"

#include <QGraphicsScene>
#include <QVariant>

namespace Graphics {

namespace {
const char* const kHiddenProperty = "editMarksHidden";
} // namespace

bool EditMarksShown(const QGraphicsScene* scene)
{
    return !scene || !scene->property(kHiddenProperty).toBool();
}

void SetEditMarksShown(QGraphicsScene* scene, bool shown)
{
    if (!scene)
        return;
    scene->setProperty(kHiddenProperty, !shown);
    scene->update();
}

HiddenEditMarks::HiddenEditMarks(QGraphicsScene* scene)
    : m_pScene(scene)
    , m_bWasShown(EditMarksShown(scene))
{
    if (m_pScene)
        m_pScene->setProperty(kHiddenProperty, true);
}

HiddenEditMarks::~HiddenEditMarks()
{
    if (m_pScene)
        m_pScene->setProperty(kHiddenProperty, !m_bWasShown);
}

} // namespace Graphics
