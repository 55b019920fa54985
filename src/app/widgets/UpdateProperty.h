#pragma once

class QWidget;

// Applies the style sheet again after one of the widget's dynamic
// properties changed, so that rules keyed by the property take effect.
void UpdateProperty(QWidget* widget);
