// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion.h"

#include "random.h"

namespace pausaro::saver {

// Keeps a reference, so the generator must outlive this object.
Motion::Motion(Random &random)
    : m_random(random)
{
}

void Motion::setArea(int width, int height)
{
    m_width = width;
    m_height = height;
}

void Motion::setPictureSize(int i, int width, int height)
{
    picture(i).width = width;
    picture(i).height = height;
}

void Motion::newSpeeds(Sprite &s)
{
    // A draw from 0 up to 1 becomes a speed of 1 to 4, the two ends half as likely as 2 and 3: 0.1
    // gives 1.3, so 1; 0.9 gives 3.7, so 4.
    s.hSpeed = roundHalfEven(m_random.next() * 3 + 1);
    s.vSpeed = roundHalfEven(m_random.next() * 3 + 1);
}

void Motion::placePictures()
{
    for (Sprite &s : m_pictures) {
        // Needs setArea() first. The draws are taken in this order, top before left, so a scripted
        // generator has to supply them the same way.
        s.y = roundHalfEven(m_random.next() * (m_height - 700));
        s.x = roundHalfEven(m_random.next() * (m_width - 700));
        s.right = roundHalfEven(m_random.next()) == 1;
        s.down = roundHalfEven(m_random.next()) == 0;
        newSpeeds(s);
    }
}

void Motion::movePictures()
{
    // Pictures move in turn: picture i meets lower-numbered ones where this tick has already put
    // them, higher-numbered ones where the last tick left them.
    for (int i = 0; i < PictureCount; ++i) {
        Sprite &p = picture(i);
        for (int j = 0; j < PictureCount; ++j) {
            if (j == i)
                continue;
            Sprite &q = picture(j);
            // The rule measures both distances with picture i's own size.
            const bool touchY = (p.y > q.y && p.y - q.y < p.height) || (p.y < q.y && q.y - p.y < p.height);
            const bool touchX = (p.x > q.x && p.x - q.x < p.width) || (p.x < q.x && q.x - p.x < p.width);
            if (!touchY || !touchX)
                continue;
            p.right = p.y > q.y;
            q.right = !p.right;
            p.down = p.x > q.x;
            q.down = !p.down;
            newSpeeds(p);
        }

        // The edges are tested after the touches, so an edge overrules a direction set by a
        // collision.
        if (p.y < 0) {
            p.y = 0;
            p.down = true;
            newSpeeds(p);
        }
        if (p.y > m_height - p.height) {
            p.y = m_height - p.height;
            p.down = false;
            newSpeeds(p);
        }
        if (p.x >= m_width - p.width) {
            p.right = false;
            newSpeeds(p);
        }
        if (p.x <= 0) {
            p.right = true;
            newSpeeds(p);
        }

        // Speed 3 moves 20 * 3 / 2 = 30 twips; speeds 1 to 4 give 10 to 40.
        p.x += (p.right ? 1 : -1) * StepTwips * p.hSpeed / 2;
        p.y += (p.down ? 1 : -1) * StepTwips * p.vSpeed / 2;
    }
}

bool MessagePanel::tick(int screenHeight)
{
    m_top += StepTwips;
    // A top equal to the height still counts as on screen: at height 100 the panel restarts when
    // its top reaches 120.
    if (m_top <= screenHeight)
        return false;
    m_top = 0;
    return true;
}

} // namespace pausaro::saver
