#pragma once

#include "images/picture_box.h"

#include <QImage>

class PlainLabel;
class elboton;
class elcheck;
class elcombo;
class elframe;
class ellabel;
class elline3d;
class elpanel;
class elprogress;
class elradio;
class elslider;
class eltexto;
class lalista;

// The menu scene (Picture2): the 800x600 preview of the game's menus. Its persistent drawing
// holds the game's menu background (black until one is set); the preview controls and the four
// main-menu entries lie on top of it.
class MenuScene : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit MenuScene(QWidget* parent = nullptr);

    // Puts `picture` as the background, drawn from the top-left corner; the area it does not
    // cover stays black. A null picture gives the black background back.
    void set_background(const QImage& picture);
    // The picture the preview controls blend from: the background as it stands (800x600).
    const QImage& background() const { return surface(); }

    // The preview controls, back to front: the panel, the frame on it, then the controls.
    elpanel* elpanel1 = nullptr;
    elframe* elframe1 = nullptr;
    elcheck* elcheck1 = nullptr;
    elradio* elradio1 = nullptr;
    ellabel* ellabel1 = nullptr; // "TextBox"
    eltexto* eltexto1 = nullptr;
    ellabel* ellabel2 = nullptr; // "ComboBox"
    elcombo* elcombo1 = nullptr;
    ellabel* ellabel3 = nullptr; // "ProgressBar"
    elprogress* elprogress1 = nullptr;
    ellabel* ellabel4 = nullptr; // "Slider"
    elslider* elslider1 = nullptr;
    elline3d* elline3d1 = nullptr;
    ellabel* ellabel5 = nullptr; // "List"
    lalista* lalista1 = nullptr;
    elboton* elboton1 = nullptr;

    // The game's main-menu entries "New Game", "Find Servers", "Options" and "Quit".
    PlainLabel* Label5[4] = {};

private:
    void create_controls();
};
