/*
 * Draws the tool bar's icons with QPainter, so no image files are loaded. Both entry points go
 * through the scales, take a transparent pixmap for each and paint on it in one 24-unit square,
 * which the painter's scale stretches to the pixmap. Command icons take their line colour from the
 * application's palette and get a second, grey set for the disabled state; filter icons use one
 * picture for both. Nothing is cached: each call paints anew.
 */
#include "ui/tool_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPainterPath>
#include <QPixmap>

#include "ui/status_colours.h"

namespace pindrel {

namespace {

// The coordinates below are written for this square and do not follow the constant. At scale 2 the
// point (12, 4) lands on pixel (24, 8) of 48.
constexpr int kSize = 24;

// Each picture is drawn from its lines at every size an icon offers: 24 pixels, and 48 for a
// screen at 200%, where a 24-pixel picture scaled up would be blurred.
constexpr int kScales[] = {1, 2};

// A new QPixmap holds undefined pixels, so it is cleared before anything is painted on it.
QPixmap blank(int scale) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void draw(QPainter& p, ToolPicture picture, const QColor& ink, const QColor& fill) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(fill);
    switch (picture) {
        case ToolPicture::open:
            p.drawPolygon(QPolygonF({{2, 7}, {9, 7}, {11, 9}, {21, 9}, {21, 20}, {2, 20}}));
            break;
        case ToolPicture::save:
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 6));
            p.drawRect(QRectF(6, 13, 12, 8));
            break;
        case ToolPicture::undo: {
            QPainterPath path;
            path.moveTo(6, 10);
            path.cubicTo(10, 4, 20, 6, 19, 15);
            // Without this the brush would fill the area between the curve and the straight line
            // joining its ends.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({{2, 10}, {9, 6}, {8, 14}}));
            break;
        }
        case ToolPicture::paste:
            p.drawRect(QRectF(4, 4, 16, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 2, 8, 5));
            p.drawLine(QLineF(8, 12, 16, 12));
            p.drawLine(QLineF(8, 16, 16, 16));
            break;
        case ToolPicture::add:
            p.setPen(QPen(ink, 3.5));
            p.drawLine(QLineF(12, 4, 12, 20));
            p.drawLine(QLineF(4, 12, 20, 12));
            break;
        case ToolPicture::remove:
            p.setPen(QPen(ink, 3.5));
            p.drawLine(QLineF(5, 5, 19, 19));
            p.drawLine(QLineF(19, 5, 5, 19));
            break;
        case ToolPicture::notes_tasks:
            p.drawRect(QRectF(2, 3, 12, 15));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 7, 12, 15));
            p.drawLine(QLineF(12, 12, 18, 12));
            p.drawLine(QLineF(12, 16, 18, 16));
            break;
    }
}

QPixmap picture_pixmap(ToolPicture picture, const QColor& ink, const QColor& fill, int scale) {
    QPixmap pixmap = blank(scale);
    QPainter p(&pixmap);
    p.scale(scale, scale);
    draw(p, picture, ink, fill);
    return pixmap;
}

// The default grey serves the pictures without a colour of their own, such as the back sheet of
// notes_tasks.
QColor fill_of(ToolPicture picture) {
    switch (picture) {
        case ToolPicture::open:
            return QColor(240, 200, 90);
        case ToolPicture::save:
            return QColor(70, 110, 190);
        case ToolPicture::add:
            return QColor(40, 150, 60);
        case ToolPicture::remove:
            return QColor(200, 50, 50);
        case ToolPicture::paste:
            return QColor(190, 150, 100);
        default:
            return QColor(230, 230, 230);
    }
}

// With all_colours set, colour is not used: the square is split into four 9-unit quarters, white
// standing for tasks without a status colour.
QPixmap filter_pixmap(const QColor& colour, bool all_colours, bool in_force, int scale) {
    QPixmap pixmap = blank(scale);
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(3, 3, 18, 18);
    if (all_colours) {
        p.fillRect(QRectF(3, 3, 9, 9), Qt::white);
        p.fillRect(QRectF(12, 3, 9, 9), status_qcolour(StatusColour::yellow, Qt::white));
        p.fillRect(QRectF(3, 12, 9, 9), status_qcolour(StatusColour::red, Qt::white));
        p.fillRect(QRectF(12, 12, 9, 9), status_qcolour(StatusColour::green, Qt::white));
    } else {
        p.fillRect(square, colour);
    }
    // The frame comes after the fills, which would otherwise cover the inner half of its line.
    p.setPen(QPen(QColor(90, 90, 90), in_force ? 2.5 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(square);
    if (in_force) {
        p.setPen(QPen(Qt::black, 2.5));
        p.drawPolyline(QPolygonF({{7, 12}, {11, 17}, {18, 7}}));
    }
    return pixmap;
}

}  // namespace

// Needs a QGuiApplication, for the palette and for QPixmap. The ink is fixed once painted, so a
// later change of theme shows only in icons made after it.
QIcon tool_icon(ToolPicture picture) {
    // Dark lines, or light ones on a dark theme's tool bar.
    const QColor ink =
        readable_on(QGuiApplication::palette().color(QPalette::Button), QColor(40, 40, 40));
    QIcon icon;
    for (int scale : kScales) {
        icon.addPixmap(picture_pixmap(picture, ink, fill_of(picture), scale));
        icon.addPixmap(
            picture_pixmap(picture, QColor(160, 160, 160), QColor(215, 215, 215), scale),
            QIcon::Disabled);
    }
    return icon;
}

QIcon filter_icon(const QColor& colour, bool all_colours, bool in_force) {
    QIcon icon;
    for (int scale : kScales) {
        const QPixmap pixmap = filter_pixmap(colour, all_colours, in_force, scale);
        icon.addPixmap(pixmap);
        // Given explicitly, because QIcon would otherwise derive a greyed picture for a disabled
        // button and the filter's colour would be lost.
        icon.addPixmap(pixmap, QIcon::Disabled);
    }
    return icon;
}

}  // namespace pindrel
