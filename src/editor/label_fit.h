// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

// Makes the word-wrapped `label` inside `frame` tall enough for its whole text in the font it is
// drawn with (fonts differ from desktop to desktop in line height). When the label grows, the
// frame grows by as much, and the widgets `below` the frame move down by as much and get as much
// shorter, so the window keeps its size. A label that already fits keeps its place.
void fit_label_in_frame(QLabel& label, QWidget& frame, std::initializer_list<QWidget*> below);
