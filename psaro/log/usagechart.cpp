// SPDX-License-Identifier: GPL-3.0-or-later
#include "usagechart.h"

#include "platform/widgets/colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace pausaro::log {

namespace {

const std::array<const char *, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The first of the colours that stands out from the background as much as a graphic needs (3:1),
// else the text colour, which always does.
QColor firstReadable(std::initializer_list<QColor> candidates, const QColor &background, const QColor &text)
{
    for (const QColor &c : candidates) {
        if (widgets::contrastRatio(c, background) >= 3.0)
            return c;
    }
    return text;
}

QColor blend(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() * t + b.redF() * (1 - t)), float(a.greenF() * t + b.greenF() * (1 - t)),
                            float(a.blueF() * t + b.blueF() * (1 - t)));
}

// A whole number of hours per step, so that the axis has at most four steps above zero.
int hourStep(double maxHours)
{
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        if (maxHours <= 4.0 * step)
            return step;
    }
    return 1000;
}

void drawBreakMark(QPainter &p, QPointF centre, double size, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, size / 2, size / 2);
}

void drawCancelMark(QPainter &p, QPointF centre, double size, const QColor &colour)
{
    const double h = size / 2;
    p.setPen(QPen(colour, std::max(1.5, size / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(-h, -h), centre + QPointF(h, h));
    p.drawLine(centre + QPointF(-h, h), centre + QPointF(h, -h));
}

} // namespace

UsageChart::UsageChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chtUsage"));
    setAccessibleName(QStringLiteral("Usage chart"));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
}

void UsageChart::setData(const ChartData &data)
{
    m_data = data;
    setAccessibleDescription(data.description);
    update();
}

void UsageChart::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void UsageChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_background);

    const QColor text = widgets::textColoursOn(m_background).enabled;
    const bool darkText = text.lightness() < 128;
    const QColor bar = firstReadable({darkText ? QColor(0x1f, 0x5f, 0xa8) : QColor(0x9c, 0xc8, 0xff),
                                      blend(text, m_background, 0.65)},
                                     m_background, text);
    const QColor cancel = firstReadable({darkText ? QColor(0xb0, 0x00, 0x00) : QColor(0xff, 0x9c, 0x9c)}, m_background,
                                        text);

    const QFontMetrics fm(font());
    const int fh = fm.height();
    const double mark = std::max(6.0, fh * 0.55);

    // Legend along the top.
    {
        int x = 4;
        const int cy = fh / 2 + 2;
        p.fillRect(QRectF(x, cy - mark / 2, mark * 1.6, mark), bar);
        x += int(mark * 1.6) + 4;
        p.setPen(text);
        const QString used = QStringLiteral("Hours used");
        p.drawText(QRect(x, 2, fm.horizontalAdvance(used) + 2, fh), Qt::AlignVCenter, used);
        x += fm.horizontalAdvance(used) + 14;
        drawBreakMark(p, QPointF(x + mark / 2, cy), mark, text);
        x += int(mark) + 4;
        const QString taken = QStringLiteral("Break");
        p.setPen(text);
        p.drawText(QRect(x, 2, fm.horizontalAdvance(taken) + 2, fh), Qt::AlignVCenter, taken);
        x += fm.horizontalAdvance(taken) + 14;
        drawCancelMark(p, QPointF(x + mark / 2, cy), mark, cancel);
        x += int(mark) + 4;
        const QString skipped = QStringLiteral("Cancelled");
        p.setPen(text);
        p.drawText(QRect(x, 2, fm.horizontalAdvance(skipped) + 2, fh), Qt::AlignVCenter, skipped);
    }

    const int top = fh + 8;
    const int bottom = height() - fh - 2; // the x-axis labels below
    const int marksHeight = int(2 * mark + 6);

    if (!m_data.first.isValid()) {
        p.setPen(text);
        p.drawText(QRect(0, top, width(), bottom - top), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("No chart: choose a period with a month and a year"));
        return;
    }

    if (m_data.length == Length::Day) {
        // The runs as a band across a 0-24 h line, the breaks as marks above it.
        const int left = fm.horizontalAdvance(QStringLiteral("00")) / 2 + 4;
        const int right = width() - fm.horizontalAdvance(QStringLiteral("24 h")) / 2 - 4;
        const double span = std::max(1, right - left);
        auto xOf = [&](int minute) { return left + span * std::clamp(minute, 0, 1440) / 1440.0; };
        const int lineY = bottom - 4;
        const int bandTop = top + marksHeight + 4;
        p.setPen(QPen(text, 1));
        p.drawLine(QPointF(left, lineY), QPointF(right, lineY));
        for (int h = 0; h <= 24; h += 3) {
            const double x = xOf(h * 60);
            p.drawLine(QPointF(x, lineY), QPointF(x, lineY + 3));
            const QString label = h == 24 ? QStringLiteral("24 h") : QString::number(h);
            const int w = fm.horizontalAdvance(label);
            p.drawText(QRectF(x - w / 2.0 - 1, lineY + 2, w + 2, fh), Qt::AlignCenter, label);
        }
        for (const ChartRun &run : m_data.runs) {
            const double x0 = xOf(run.fromMinute);
            const double x1 = std::max(x0 + 1.5, xOf(run.toMinute));
            p.fillRect(QRectF(x0, bandTop, x1 - x0, lineY - bandTop - 1), bar);
        }
        for (const ChartMark &m : m_data.marks) {
            const QPointF centre(xOf(m.minute), top + (m.cancelled ? 1.5 * mark + 4 : mark / 2 + 2));
            if (m.cancelled)
                drawCancelMark(p, centre, mark, cancel);
            else
                drawBreakMark(p, centre, mark, text);
        }
        if (m_data.runs.isEmpty() && m_data.marks.isEmpty()) {
            p.setPen(text);
            p.drawText(QRect(left, bandTop, right - left, lineY - bandTop), Qt::AlignCenter,
                       QStringLiteral("No use recorded on this day"));
        }
        return;
    }

    // Bars: one per day of the month or per month of the year, hours up the left.
    qint64 most = 0;
    for (const ChartBar &b : m_data.bars)
        most = std::max(most, b.minutes);
    const int step = hourStep(most / 60.0);
    const int topHours = std::max(step, int(std::ceil(most / 60.0 / step)) * step);
    const int left = fm.horizontalAdvance(QString::number(topHours) + QStringLiteral(" h")) + 6;
    const int right = width() - 4;
    const int axisY = bottom - marksHeight - 2;
    const int plotTop = top + fh / 2;
    const double plotHeight = std::max(1, axisY - plotTop);

    p.setPen(QPen(text, 1));
    for (int h = 0; h <= topHours; h += step) {
        const double y = axisY - plotHeight * h / topHours;
        const QString label = h == topHours ? QString::number(h) + QStringLiteral(" h") : QString::number(h);
        p.setPen(text);
        p.drawText(QRectF(0, y - fh / 2.0, left - 4, fh), Qt::AlignRight | Qt::AlignVCenter, label);
        if (h > 0) {
            p.setPen(QPen(blend(text, m_background, 0.25), 1, Qt::DotLine));
            p.drawLine(QPointF(left, y), QPointF(right, y));
        }
    }
    p.setPen(QPen(text, 1));
    p.drawLine(QPointF(left, axisY), QPointF(right, axisY));

    const int count = int(m_data.bars.size());
    if (count == 0)
        return;
    const double slot = double(right - left) / count;
    const double barWidth = std::max(1.0, slot * 0.7);
    const bool longNames = fm.horizontalAdvance(QStringLiteral("May")) + 2 < slot;
    for (int i = 0; i < count; ++i) {
        const ChartBar &b = m_data.bars[i];
        const double cx = left + slot * (i + 0.5);
        const double h = plotHeight * (b.minutes / 60.0) / topHours;
        if (b.minutes > 0)
            p.fillRect(QRectF(cx - barWidth / 2, axisY - h, barWidth, std::max(1.0, h)), bar);
        if (b.breaks > 0)
            drawBreakMark(p, QPointF(cx, axisY + mark / 2 + 3), std::min(mark, slot * 0.8), text);
        if (b.cancels > 0)
            drawCancelMark(p, QPointF(cx, axisY + 1.5 * mark + 5), std::min(mark, slot * 0.8), cancel);

        QString label;
        if (m_data.length == Length::Year) {
            const QString name = QString::fromLatin1(MonthNames[size_t(i % 12)]);
            label = longNames ? name : name.left(1);
        } else {
            const int day = i + 1;
            if (day == 1 || day % 5 == 0)
                label = QString::number(day);
        }
        if (!label.isEmpty()) {
            const int w = fm.horizontalAdvance(label);
            p.setPen(text);
            p.drawText(QRectF(cx - w / 2.0 - 1, bottom, w + 2, fh), Qt::AlignCenter, label);
        }
    }
    if (most == 0) {
        p.setPen(text);
        p.drawText(QRect(left, plotTop, right - left, int(plotHeight)), Qt::AlignCenter,
                   m_data.length == Length::Year ? QStringLiteral("No use recorded in this year")
                                                 : QStringLiteral("No use recorded in this month"));
    }
}

} // namespace pausaro::log
