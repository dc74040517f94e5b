// SPDX-License-Identifier: GPL-3.0-or-later
// Text on a painted screen colour stays readable under light and dark desktop palettes.

#include "platform/widgets/colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

using namespace pausaro::widgets;

namespace {

qint32 rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

enum class Desktop { Light, BreezeDark, AdwaitaDark };

QPalette darkPalette(const char *window, const char *text, const char *base, const char *button,
                     const char *disabledText)
{
    const QColor w = QColor::fromString(QLatin1String(window));
    const QColor t = QColor::fromString(QLatin1String(text));
    const QColor b = QColor::fromString(QLatin1String(button));
    QPalette p(t, b, b.lighter(130), b.darker(150), b.darker(120), t, QColor(Qt::white),
               QColor::fromString(QLatin1String(base)), w);
    p.setColor(QPalette::ButtonText, t);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor::fromString(QLatin1String(disabledText)));
    return p;
}

QPalette desktopPalette(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Light:
        return QApplication::style()->standardPalette();
    case Desktop::BreezeDark:
        return darkPalette("#2a2e32", "#fcfcfc", "#1b1e20", "#31363b", "#6e7175");
    case Desktop::AdwaitaDark:
        return darkPalette("#353535", "#eeeeec", "#2d2d2d", "#3c3c3c", "#919190");
    }
    return {};
}

// The access the style uses to find where a widget's text goes.
class CheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;
    QRect textRect()
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    }
    QRect indicatorRect()
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    }
};

class RadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;
    QRect indicatorRect()
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    }
};

class GroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    QRect titleRect()
    {
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    }
};

// The contrast of the pixel that stands out most from the background: the text's own colour,
// where anti-aliased edges only blend towards the background.
double strongestContrast(QWidget *widget, const QRect &area, const QColor &background)
{
    const QImage image = widget->grab(area).toImage();
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, contrastRatio(image.pixelColor(x, y), background));
    return best;
}

// The strongest contrast of a pixel that differs between two pictures of the same place against what
// `without` shows there: the text or mark that `with` adds, measured on its own background.
struct Added
{
    double contrast = 1;
    QColor colour;
    QColor background;
};

Added strongestAdded(const QImage &with, const QImage &without)
{
    Added best;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y);
            const QColor b = without.pixelColor(x, y);
            const double ratio = contrastRatio(a, b);
            if (ratio > best.contrast)
                best = {ratio, a, b};
        }
    return best;
}

// An indicator drawn chosen and not chosen: the mark that choosing adds, and the empty indicator's middle.
struct Indicator
{
    Added mark;
    QColor emptyMiddle;
};

Indicator indicatorOf(QAbstractButton *button, const QRect &area)
{
    const bool checked = button->isChecked();
    button->setChecked(false);
    const QImage empty = button->grab(area).toImage();
    button->setChecked(true);
    const QImage chosen = button->grab(area).toImage();
    button->setChecked(checked);
    return {strongestAdded(chosen, empty), empty.pixelColor(empty.width() / 2, empty.height() / 2)};
}

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void textColoursReachTheMinimum();
    void paintedWindow_data();
    void paintedWindow();
};

void TestColours::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(192, 192, 255) << QColor(192, 192, 255) << 1.0;
    // The lightest grey that passes on white, and the next one, which fails.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("dark theme text on the default blue") << QColor(0xfc, 0xfc, 0xfc) << QColor(192, 192, 255) << 1.67;
    QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    QTest::newRow("pure green on white") << QColor(Qt::green) << QColor(Qt::white) << 1.37;
}

void TestColours::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(pausaro::widgets::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(pausaro::widgets::contrastRatio(a, b))));
}

// Over a grid of backgrounds and every grey: both colours pass, and disabled text is never the
// stronger of the two.
void TestColours::textColoursReachTheMinimum()
{
    QList<QColor> backgrounds;
    for (int v = 0; v < 256; ++v)
        backgrounds.append(QColor(v, v, v));
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                backgrounds.append(QColor(r, g, b));
    for (const QColor &bg : backgrounds) {
        const TextColours text = textColoursOn(bg);
        const double enabled = pausaro::widgets::contrastRatio(text.enabled, bg);
        const double disabled = pausaro::widgets::contrastRatio(text.disabled, bg);
        const QByteArray where = bg.name().toLatin1();
        QVERIFY2(enabled >= MinimumContrast, where.constData());
        QVERIFY2(disabled >= MinimumContrast, where.constData());
        QVERIFY2(disabled <= enabled, where.constData());
    }
    // Where there is room, disabled text is visibly dimmer than enabled text.
    const TextColours onWhite = textColoursOn(Qt::white);
    QCOMPARE(onWhite.enabled, QColor(Qt::black));
    QVERIFY(pausaro::widgets::contrastRatio(onWhite.disabled, Qt::white) < 5.0);
}

void TestColours::paintedWindow_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<qint32>("screenColour");

    const std::pair<const char *, qint32> colours[] = {
        {"default", rgb(192, 192, 255)},
        {"default few colours", rgb(128, 255, 128)},
        {"black", rgb(0, 0, 0)},
        {"white", rgb(255, 255, 255)},
        {"mid grey", rgb(128, 128, 128)},
        // The swatches offered on a 16-colour screen.
        {"swatch 1", rgb(192, 64, 0)},
        {"swatch 2", rgb(255, 255, 128)},
        {"swatch 3", rgb(128, 255, 128)},
        {"swatch 4", rgb(128, 255, 255)},
        {"swatch 5", rgb(255, 255, 255)},
        {"swatch 6", rgb(192, 192, 192)},
        {"swatch 7", rgb(128, 0, 128)},
        {"swatch 8", rgb(0, 0, 255)},
        {"swatch 9", rgb(255, 0, 0)},
        {"swatch a", rgb(0, 128, 128)},
        {"swatch b", rgb(0, 128, 0)},
        {"swatch c", rgb(255, 0, 255)},
    };
    const std::pair<const char *, Desktop> desktops[] = {{"light", Desktop::Light},
                                                         {"Breeze dark", Desktop::BreezeDark},
                                                         {"Adwaita dark", Desktop::AdwaitaDark}};
    for (const auto &[desktopName, desktop] : desktops)
        for (const auto &[colourName, ref] : colours)
            QTest::addRow("%s, %s", desktopName, colourName) << int(desktop) << ref;
}

// A dialog built like the settings dialog: a painted window, a group box with labels, option
// buttons, an edit box and a swatch painted with its own colour.
void TestColours::paintedWindow()
{
    QFETCH(int, desktop);
    QFETCH(qint32, screenColour);
    const QPalette desktopColours = desktopPalette(Desktop(desktop));
    QApplication::setPalette(desktopColours);
    const QColor screen = colourFromRef(screenColour);
    // The swatch shows the colour opposite to the window's, so its caption cannot borrow the window's text.
    const QColor swatchColour(255 - screen.red(), 255 - screen.green(), 255 - screen.blue());

    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *group = new GroupBox(QStringLiteral("Other settings"), &window);
    auto *groupLayout = new QVBoxLayout(group);
    auto *label = new QLabel(QStringLiteral("Time between breaks:"), group);
    auto *check = new CheckBox(QStringLiteral("View exercises"), group);
    auto *option = new RadioButton(QStringLiteral("Breaks at regular intervals"), group);
    option->setAutoExclusive(false); // alone in its group, it is chosen and not chosen in turn
    auto *edit = new QLineEdit(QStringLiteral("10"), group);
    auto *swatch = new QLabel(QStringLiteral("1"), group);
    for (QWidget *w : std::initializer_list<QWidget *>{label, check, option, edit, swatch})
        groupLayout->addWidget(w);
    auto *rich = new QLabel(QStringLiteral("<b>Welcome</b>"), &window);
    // A palette of its own that says nothing about text.
    auto *linked = new QLabel(QStringLiteral("Help"), &window);
    {
        QPalette p = linked->palette();
        p.setColor(QPalette::Link, Qt::darkGreen);
        linked->setPalette(p);
    }
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    for (QWidget *w : std::initializer_list<QWidget *>{group, rich, linked, button})
        windowLayout->addWidget(w);

    // The order of the settings dialog: the swatches first, then the window.
    paintBackground(swatch, swatchColour);
    paintBackground(&window, screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const bool enabled : {true, false}) {
        window.setEnabled(enabled);
        const QPalette::ColorGroup state = enabled ? QPalette::Active : QPalette::Disabled;
        const QByteArray stateName = enabled ? "enabled" : "disabled";

        auto readable = [&](QWidget *w, QPalette::ColorRole role, const QColor &background) {
            const QPalette &p = w->palette();
            QCOMPARE(p.currentColorGroup(), state);
            const double ratio = pausaro::widgets::contrastRatio(p.color(role), background);
            QVERIFY2(ratio >= MinimumContrast,
                     qPrintable(QStringLiteral("%1 %2 role %3: %4 on %5 is %6:1")
                                    .arg(QLatin1String(w->metaObject()->className()), QLatin1String(stateName))
                                    .arg(int(role))
                                    .arg(p.color(role).name(), background.name())
                                    .arg(ratio, 0, 'f', 2)));
        };

        QCOMPARE(window.palette().color(QPalette::Window), screen);
        QCOMPARE(group->palette().color(QPalette::Window), screen);
        for (QWidget *w : std::initializer_list<QWidget *>{&window, group, label, rich, linked}) {
            readable(w, QPalette::WindowText, screen);
            readable(w, QPalette::Text, screen);
        }
        readable(check, QPalette::WindowText, screen);
        readable(option, QPalette::WindowText, screen);
        readable(swatch, QPalette::WindowText, swatchColour);
        readable(swatch, QPalette::Text, swatchColour);
        if (QTest::currentTestFailed())
            return;

        // Edit boxes and buttons keep the desktop's own colours, which are chosen for them; a disabled
        // box's value may be darkened or lightened to be read.
        QCOMPARE(edit->palette().color(QPalette::Base), desktopColours.color(state, QPalette::Base));
        if (enabled)
            QCOMPARE(edit->palette().color(QPalette::Text), desktopColours.color(state, QPalette::Text));
        QCOMPARE(button->palette().color(QPalette::ButtonText), desktopColours.color(state, QPalette::ButtonText));
        QCOMPARE(button->palette().color(QPalette::Button), desktopColours.color(state, QPalette::Button));

        // What the style really draws, which catches a role the style takes that is not the one set:
        // the title, an option's caption, a label and a swatch. The slack allows for anti-aliasing.
        const std::pair<QWidget *, QRect> drawn[] = {{group, group->titleRect()},
                                                     {check, check->textRect()},
                                                     {label, label->rect()},
                                                     {swatch, swatch->rect()}};
        for (const auto &[w, area] : drawn) {
            const QColor background = w == swatch ? swatchColour : screen;
            const double ratio = strongestContrast(w, area, background);
            QVERIFY2(ratio >= MinimumContrast - 0.2,
                     qPrintable(QStringLiteral("%1 %2 drawn at %3:1")
                                    .arg(QLatin1String(w->metaObject()->className()), QLatin1String(stateName))
                                    .arg(ratio, 0, 'f', 2)));
        }

        // The value in an edit box, disabled as well, reaches at least 3:1 on the box.
        const QString value = edit->text();
        const QImage withValue = edit->grab().toImage();
        edit->clear();
        const Added drawnValue = strongestAdded(withValue, edit->grab().toImage());
        edit->setText(value);
        QVERIFY2(drawnValue.contrast >= 3.0,
                 qPrintable(QStringLiteral("edit box %1: value %2 on %3 at %4:1")
                                .arg(QLatin1String(stateName), drawnValue.colour.name(), drawnValue.background.name())
                                .arg(drawnValue.contrast, 0, 'f', 2)));

        // Chosen and not chosen look different: the mark stands out on the indicator, and from the
        // screen colour more than the empty indicator does, so an empty one never reads as marked.
        const std::pair<QAbstractButton *, QRect> indicators[] = {{check, check->indicatorRect()},
                                                                  {option, option->indicatorRect()}};
        for (const auto &[b, area] : indicators) {
            const Indicator drawn = indicatorOf(b, area);
            const double markOnScreen = pausaro::widgets::contrastRatio(drawn.mark.colour, screen);
            const double emptyOnScreen = pausaro::widgets::contrastRatio(drawn.emptyMiddle, screen);
            QVERIFY2(drawn.mark.contrast >= 3.0 && markOnScreen > emptyOnScreen,
                     qPrintable(QStringLiteral("%1 %2: mark %3 on %4 at %5:1, on the screen %6:1; empty %7 on the "
                                               "screen %8:1")
                                    .arg(QLatin1String(b->metaObject()->className()), QLatin1String(stateName),
                                         drawn.mark.colour.name(), drawn.mark.background.name())
                                    .arg(drawn.mark.contrast, 0, 'f', 2)
                                    .arg(markOnScreen, 0, 'f', 2)
                                    .arg(drawn.emptyMiddle.name())
                                    .arg(emptyOnScreen, 0, 'f', 2)));
        }
    }
}

QTEST_MAIN(TestColours)
#include "test_colours.moc"
