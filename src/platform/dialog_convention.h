// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// How every dialog of the main window opens (language, notes, palette, panel icon, startup
// song, background loader):
//  - the dialog is a fixed-size window at its current size, centred on the screen, kept above
//    other windows, without minimise or maximise boxes;
//  - it is shown without blocking and the main window is disabled meanwhile;
//  - whatever closes or hides it (its own button, its close box, Escape, being destroyed)
//    enables the main window again, so a dialog can never leave the main window disabled.
//
// The dialog must be a top-level widget without a parent: a disabled parent would disable the
// dialog with it. The caller keeps ownership.
enum class DialogFrame {
    CloseBox,   // title bar with a close box
    NoCloseBox, // title bar without a close box (closed by its own button or Escape)
    Borderless, // no title bar, no border (progress windows); Escape does not close it
};

void open_dialog(QWidget& main_window, QWidget& dialog, DialogFrame frame = DialogFrame::CloseBox);
