#pragma once

class QGraphicsScene;

namespace Graphics {

// Whether the items of a scene draw their editing marks: the dashed frame
// of a selected shape and the dotted edge of a text box being typed. They
// help while editing on screen, but are no part of the picture: a scene
// rendered into a file, or one over a screen being recorded, goes without.
// Shown unless a scene says otherwise. GUI thread.
bool EditMarksShown(const QGraphicsScene* scene);
void SetEditMarksShown(QGraphicsScene* scene, bool shown);

// Hides a scene's marks for its own lifetime and restores them after.
class HiddenEditMarks
{
public:
    explicit HiddenEditMarks(QGraphicsScene* scene);
    ~HiddenEditMarks();
    HiddenEditMarks(const HiddenEditMarks&) = delete;
    HiddenEditMarks& operator=(const HiddenEditMarks&) = delete;

private:
    QGraphicsScene* m_pScene;
    bool m_bWasShown;
};

} // namespace Graphics
