// The story map's picture drawn into a graphics scene: a path item a box (its text as
// children), a path item an arrow (its head and label as children), in points, from the
// graph's own Graphviz attributes (colours, pen widths, styles, shapes).
#include "map/map_scene.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "platform/story_text.h"

namespace scrivano {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The fallback serves both a missing attribute and a name Qt does not know.
QColor colour(std::string_view name, const QColor& otherwise) {
  if (name.empty()) return otherwise;
  const QColor c = QColor::fromString(utf8(name));
  return c.isValid() ? c : otherwise;
}

// Text that is not a number as a whole, such as "2x", gives the fallback, not 2.
double number(std::string_view text, double otherwise) {
  if (text.empty()) return otherwise;
  bool ok = false;
  const double v = utf8(text).toDouble(&ok);
  return ok ? v : otherwise;
}

QPointF at(const graphs::Point& p) { return {p.x, p.y}; }

QFont mapFont(double size) {
  QFont font(QStringLiteral("Liberation Sans"));
  // A pixel size here is a size in scene units, so text grows with the boxes when the view zooms.
  // It is rounded, 13.6 to 14, and kept at 1 or more since Qt refuses a size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  return font;
}

// The outline of a node's shape, centred on its place.
QPainterPath outline(std::string_view shape, const QRectF& r, std::string_view style) {
  QPainterPath path;
  if (shape == "point" || shape == "circle" || shape == "ellipse" || shape == "oval") {
    path.addEllipse(r);
  } else if (shape == "octagon") {
    // A box 100 by 40 loses 15 across and 12 down at each corner, which leaves a top edge of 70
    // and sides of 16.
    const double dx = r.width() * 0.15, dy = r.height() * 0.3;
    QPolygonF p;
    p << QPointF(r.left() + dx, r.top()) << QPointF(r.right() - dx, r.top()) << QPointF(r.right(), r.top() + dy)
      << QPointF(r.right(), r.bottom() - dy) << QPointF(r.right() - dx, r.bottom()) << QPointF(r.left() + dx, r.bottom())
      << QPointF(r.left(), r.bottom() - dy) << QPointF(r.left(), r.top() + dy);
    path.addPolygon(p);
    path.closeSubpath();
  } else if (graphs::hasStyle(style, "rounded")) {
    path.addRoundedRect(r, 8, 8);
  } else {
    path.addRect(r);
  }
  return path;
}

QPen linePen(std::string_view colourName, std::string_view style, std::string_view width, double bold) {
  QPen pen(colour(colourName, Qt::black));
  // An explicit width goes before the bold style: bold with width 3 gives 3, bold without a width
  // gives the bold value, and neither gives 1.
  pen.setWidthF(number(width, graphs::hasStyle(style, "bold") ? bold : 1.0));
  // Not cosmetic, so that lines thicken and thin with the zoom as the boxes do.
  pen.setCosmetic(false);
  if (graphs::hasStyle(style, "dashed")) pen.setStyle(Qt::DashLine);
  if (graphs::hasStyle(style, "dotted")) pen.setStyle(Qt::DotLine);
  return pen;
}

// Lines of text centred on a point, as children of an item.
void addText(QGraphicsItem* parent, const QString& text, QPointF centre, const QFont& font, const QColor& c,
             const QString& kind) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  const QFontMetricsF metrics(font);
  const double lineHeight = metrics.height();
  // The block is centred as a whole: three lines of height 10 round y 100 start at 85, 95 and 105.
  double y = centre.y() - lineHeight * static_cast<double>(lines.size()) / 2;
  for (const QString& line : lines) {
    auto* item = new QGraphicsSimpleTextItem(line, parent);
    item->setFont(font);
    item->setBrush(c);
    // Each line is centred by its own width. The position is relative to the parent, which works
    // with layout coordinates because the parents stay at the scene's origin.
    item->setPos(centre.x() - metrics.horizontalAdvance(line) / 2, y);
    item->setData(kMapKindRole, kind);
    y += lineHeight;
  }
}

// An arrow head: a triangle from `from` to the tip.
QPainterPath arrowHead(QPointF from, QPointF tip) {
  QPainterPath path;
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  // Points that coincide give no direction, and the division below would be by zero; the head is
  // then empty.
  if (length < 0.01) return path;
  const QPointF unit = d / length, normal(-unit.y(), unit.x());
  // The head is 10 long and 7 wide however far away the start is. From (0, 0) to a tip at (20, 0)
  // its base corners are (10, 3.5) and (10, -3.5).
  const QPointF base = tip - unit * 10;
  QPolygonF p;
  p << tip << base + normal * 3.5 << base - normal * 3.5;
  path.addPolygon(p);
  path.closeSubpath();
  return path;
}

}  // namespace

QString utf8Text(std::string_view text) { return utf8(text); }

// Adds to the scene without clearing it. The layout must hold a place for each drawn node and
// edge, in the graph's order; the returned arrows and boxes keep that order too.
MapScene drawMapScene(QGraphicsScene& scene, const MapPicture& p) {
  MapScene out;
  const graphs::Graph& g = p.drawn;
  const QFont labelFont = mapFont(number(graphs::attribute({}, g.edgeDefaults, "fontsize"), 14));
  for (std::size_t e = 0; e < g.edges.size(); ++e) {
    const graphs::EdgePlace& place = p.layout.edges[e];
    const std::string_view style = graphs::edgeAttribute(g, e, "style");
    const QPen pen = linePen(graphs::edgeAttribute(g, e, "color"), style, graphs::edgeAttribute(g, e, "penwidth"), 2.0);
    QPainterPath path;
    if (!place.curve.empty()) path.moveTo(at(place.curve[0]));
    // The curve is a start point followed by three points for each Bézier piece: 7 points give
    // pieces at k 1 and 4. Adding to k, not subtracting from the unsigned size, keeps an empty
    // curve from wrapping round.
    for (std::size_t k = 1; k + 2 < place.curve.size(); k += 3) {
      path.cubicTo(at(place.curve[k]), at(place.curve[k + 1]), at(place.curve[k + 2]));
    }
    auto* arrow = scene.addPath(path, pen);
    arrow->setData(kMapKindRole, QStringLiteral("arrow"));
    // The index is that of the drawn graph; p.edges turns it into one of the whole map.
    arrow->setData(kMapNodeRole, static_cast<int>(e));
    // The head: to the tip Graphviz gives, or along the curve's end.
    QPen headPen = pen;
    // A dashed or dotted arrow still gets a head with an unbroken outline.
    headPen.setStyle(Qt::SolidLine);
    const QPointF end = place.curve.empty() ? QPointF() : at(place.curve.back());
    // With a tip, the head spans from the curve's end towards it. Without one, the last control
    // point gives the direction in which the curve arrives, and the head ends at the curve's end.
    const QPainterPath head =
        place.arrowAtHead ? arrowHead(end, at(place.arrowTip))
                          : (place.curve.size() >= 2 ? arrowHead(at(place.curve[place.curve.size() - 2]), end) : QPainterPath());
    auto* headItem = new QGraphicsPathItem(head, arrow);
    headItem->setPen(headPen);
    headItem->setBrush(pen.color());
    const std::string_view tip = graphs::edgeAttribute(g, e, "tooltip");
    if (!tip.empty()) arrow->setToolTip(utf8(tip));
    if (place.hasLabel) {
      addText(arrow, utf8(graphs::edgeAttribute(g, e, "label")), at(place.labelCentre), labelFont,
              colour(graphs::edgeAttribute(g, e, "fontcolor"), Qt::black), QStringLiteral("label"));
    }
    out.arrows.push_back(arrow);
  }
  const QFont boxFont = mapFont(number(graphs::attribute({}, g.nodeDefaults, "fontsize"), 14));
  for (std::size_t n = 0; n < g.nodes.size(); ++n) {
    const graphs::NodePlace& place = p.layout.nodes[n];
    // The layout gives centres, the rectangle wants its corner: centre (100, 50) with size 60 by
    // 20 starts at (70, 40).
    const QRectF r(place.centre.x - place.width / 2, place.centre.y - place.height / 2, place.width, place.height);
    const std::string_view style = graphs::nodeAttribute(g, n, "style");
    const std::string_view shape = graphs::nodeAttribute(g, n, "shape");
    QPen pen = linePen(graphs::nodeAttribute(g, n, "color"), style, graphs::nodeAttribute(g, n, "penwidth"), 2.0);
    auto* box = scene.addPath(outline(shape, r, style), pen);
    // The start node is an index in the whole graph, so the drawn index goes through p.nodes
    // before the comparison.
    const bool start = p.nodes[n] == p.map.startNode;
    // The point shape is black whatever its style says; unfilled boxes are painted white, so they
    // cover what lies beneath.
    if (shape == "point") box->setBrush(Qt::black);
    else if (graphs::hasStyle(style, "filled")) box->setBrush(colour(graphs::nodeAttribute(g, n, "fillcolor"), Qt::lightGray));
    else box->setBrush(Qt::white);
    box->setData(kMapKindRole, start ? QStringLiteral("start") : QStringLiteral("box"));
    box->setData(kMapNodeRole, static_cast<int>(n));
    // Arrows stay at the default 0, so boxes lie above them.
    box->setZValue(1);
    // A second outline, 4 inside each edge, makes the double border: 60 by 20 holds one of 52 by
    // 12.
    if (number(graphs::nodeAttribute(g, n, "peripheries"), 1) >= 2) {
      auto* inner = new QGraphicsPathItem(outline(shape, r.adjusted(4, 4, -4, -4), style), box);
      inner->setPen(pen);
    }
    // The start node gets no text, tooltip or name, so out.names can be shorter than out.boxes and
    // the two must not be matched by index.
    if (!start) {
      std::string_view label = graphs::nodeAttribute(g, n, "label");
      if (label.empty()) label = g.nodes[n].name;
      addText(box, utf8(label), r.center(), boxFont, colour(graphs::nodeAttribute(g, n, "fontcolor"), Qt::black),
              QStringLiteral("text"));
      // The order matters: the accessible interface takes the first line as the paragraph's name
      // and the rest as its description.
      QString tip = fromStory(p.map.paragraphs[p.nodes[n]]);
      const std::string_view findings = graphs::nodeAttribute(g, n, "tooltip");
      if (!findings.empty()) tip += QLatin1Char('\n') + utf8(findings);
      if (p.hidden[n] > 0) tip += QLatin1Char('\n') + QCoreApplication::translate("MapWindow", "%1 more arrows to paragraphs not drawn").arg(p.hidden[n]);
      box->setToolTip(tip);
      out.names << fromStory(p.map.paragraphs[p.nodes[n]]);
    }
    out.boxes.push_back(box);
  }
  return out;
}

}  // namespace scrivano
