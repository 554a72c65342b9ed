#pragma once

class QWidget;

// A form of fixed size whose controls sit at fixed places was drawn for one
// font; the desktop's font may be larger. FitFixedForm grows such a form, and
// every place and size inside it in proportion, until the text of each label
// and button shows whole in the font it is drawn in. A form whose text fits
// keeps its size. A form laid out by a layout grows to the layout's size hint.
void FitFixedForm(QWidget& form);
