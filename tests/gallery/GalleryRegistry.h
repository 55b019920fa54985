#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The windows the gallery shows: each feature registers its own in a file
// of its own (PX_GALLERY_SHOT in a .cpp of this folder), so the gallery
// grows without anyone editing a shared list.
struct GalleryShot
{
    QString name;                      // file name part: "<name>_<Language>.png"
    std::function<QWidget*()> make;    // a new top-level window, not yet shown
    int settleMs = 400;                // time to paint and animate before the grab
};

std::vector<GalleryShot>& galleryShots();

struct GalleryRegistrar
{
    explicit GalleryRegistrar(GalleryShot shot) { galleryShots().push_back(std::move(shot)); }
};

#define PX_GALLERY_CONCAT2(a, b) a##b
#define PX_GALLERY_CONCAT(a, b) PX_GALLERY_CONCAT2(a, b)
// PX_GALLERY_SHOT("name", [] { return new SomeWindow; });
#define PX_GALLERY_SHOT(...) \
    static GalleryRegistrar PX_GALLERY_CONCAT(pxGalleryShot, __LINE__)(GalleryShot{__VA_ARGS__})
