// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver's moving parts, in twips: eight pictures that drift, part when they touch and bounce off
// the edges, and the message panel that scrolls down the screen. The window sets the area and the
// sizes, calls tick() from its 10 ms timer and draws what moved.
//
//   saver::Motion motion(random);
//   motion.setArea(widthTwips, heightTwips);
//   motion.setPictureSize(i, w, h);     // for each picture
//   motion.placePictures();
//   ... motion.movePictures();          // each tick

#include <array>

namespace pausaro::saver {

class Random;

constexpr int PictureCount = 8;
// Twips per step of the timer.
constexpr int StepTwips = 20;

struct Sprite
{
    int x = 0; // X(i), Y(i): left and top
    int y = 0;
    bool right = true; // horizontal direction
    bool down = true;  // vertical direction
    int hSpeed = 1;    // 1 to 4
    int vSpeed = 1;
    int width = 0;
    int height = 0;
};

class Motion
{
public:
    explicit Motion(Random &random);

    void setArea(int width, int height);
    void setPictureSize(int i, int width, int height);
    // The placing rule: random tops and lefts, directions and speeds.
    void placePictures();
    // One tick: collisions, edges, then the move, for each picture in turn.
    void movePictures();

    Sprite &picture(int i) { return m_pictures.at(std::size_t(i)); }
    const Sprite &picture(int i) const { return m_pictures.at(std::size_t(i)); }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    void newSpeeds(Sprite &s);

    Random &m_random;
    std::array<Sprite, PictureCount> m_pictures{};
    int m_width = 0;
    int m_height = 0;
};

// The message panel: moves down a step each tick; back at the top with the next message once its
// top is below the screen.
class MessagePanel
{
public:
    // True when the panel went off the screen: the caller puts the next message in it (and its
    // height), and the panel's top is already 0.
    bool tick(int screenHeight);
    int top() const { return m_top; }
    void setTop(int top) { m_top = top; }

private:
    int m_top = 0;
};

} // namespace pausaro::saver
