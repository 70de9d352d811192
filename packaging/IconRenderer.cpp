// Draws the program's icon at the sizes of the desktop's icon theme from the
// icon's SVG file, so that every PNG is the SVG picture and nothing else.
// It understands just what that file uses: rect, line and circle with plain
// colours in one viewBox. Anything else stops it with a message, so the SVG
// cannot grow a shape that the PNGs would silently leave out.
//
//   drevanto_icon_renderer ICON.svg OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/drevanto-SIZE.png for every SIZE.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct Shape {
    QString kind;
    QXmlStreamAttributes attributes;
};

struct Icon {
    QRectF viewBox;
    std::vector<Shape> shapes;
};

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

double Number(const QXmlStreamAttributes& attributes, const char* name, std::optional<double> fallback = {}) {
    const QString key = QString::fromLatin1(name);
    if (!attributes.hasAttribute(key)) {
        if (fallback) return *fallback;
        Fail(QStringLiteral("attribute %1 is missing").arg(key));
    }
    bool ok = false;
    const double value = attributes.value(key).toDouble(&ok);
    if (!ok) Fail(QStringLiteral("attribute %1 is not a plain number").arg(key));
    return value;
}

// "none" or a colour such as #d7261e; SVG paints black where no fill is given.
std::optional<QColor> Paint(const QXmlStreamAttributes& attributes, const char* name, const char* fallback) {
    const QString key = QString::fromLatin1(name);
    const QString text =
        attributes.hasAttribute(key) ? attributes.value(key).toString() : QString::fromLatin1(fallback);
    if (text == QLatin1String("none")) return std::nullopt;
    QColor color(text);
    if (!color.isValid()) Fail(QStringLiteral("%1=\"%2\" is not a colour").arg(key, text));
    return color;
}

void CheckAttributes(const QString& element, const QXmlStreamAttributes& attributes) {
    static const QSet<QString> known = {
        QStringLiteral("x"),           QStringLiteral("y"),    QStringLiteral("width"),
        QStringLiteral("height"),      QStringLiteral("rx"),   QStringLiteral("ry"),
        QStringLiteral("cx"),          QStringLiteral("cy"),   QStringLiteral("r"),
        QStringLiteral("x1"),          QStringLiteral("y1"),   QStringLiteral("x2"),
        QStringLiteral("y2"),          QStringLiteral("fill"), QStringLiteral("stroke"),
        QStringLiteral("stroke-width")};
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (!known.contains(attribute.qualifiedName().toString()))
            Fail(QStringLiteral("<%1 %2> is not drawn").arg(element, attribute.qualifiedName().toString()));
    }
}

QRectF ViewBox(const QXmlStreamAttributes& attributes) {
    const QStringList parts =
        attributes.value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4) Fail(QStringLiteral("the svg element needs a viewBox of four numbers"));
    const QRectF box(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble());
    if (box.width() <= 0 || box.width() != box.height()) Fail(QStringLiteral("the viewBox must be a square"));
    return box;
}

Icon ReadIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(file.errorString());
    QXmlStreamReader xml(&file);
    Icon icon;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (root) {
            if (name != QLatin1String("svg")) Fail(QStringLiteral("<%1> is not an svg element").arg(name));
            icon.viewBox = ViewBox(xml.attributes());
            root = false;
        } else if (name == QLatin1String("title") || name == QLatin1String("desc")) {
            xml.skipCurrentElement();
        } else if (name == QLatin1String("rect") || name == QLatin1String("line") ||
                   name == QLatin1String("circle")) {
            // Read whole, so every element met here is a child of <svg>.
            CheckAttributes(name, xml.attributes());
            icon.shapes.push_back({name, xml.attributes()});
            xml.skipCurrentElement();
        } else {
            Fail(QStringLiteral("<%1> is not drawn").arg(name));
        }
    }
    if (xml.hasError()) Fail(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (icon.viewBox.isEmpty()) Fail(QStringLiteral("no svg element"));
    return icon;
}

void SetPaints(QPainter& painter, const QXmlStreamAttributes& attributes, const char* defaultFill) {
    const std::optional<QColor> fill = Paint(attributes, "fill", defaultFill);
    const std::optional<QColor> stroke = Paint(attributes, "stroke", "none");
    painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    if (!stroke) {
        painter.setPen(Qt::NoPen);
        return;
    }
    // SVG lines end flat at their end points and corners are mitred.
    painter.setPen(
        QPen(*stroke, Number(attributes, "stroke-width", 1.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void DrawShape(QPainter& painter, const Shape& shape) {
    const QXmlStreamAttributes& a = shape.attributes;
    if (shape.kind == QLatin1String("rect")) {
        SetPaints(painter, a, "#000000");
        const QRectF rect(Number(a, "x", 0.0), Number(a, "y", 0.0), Number(a, "width"), Number(a, "height"));
        const double rx = Number(a, "rx", a.hasAttribute(QStringLiteral("ry")) ? Number(a, "ry") : 0.0);
        painter.drawRoundedRect(rect, rx, Number(a, "ry", rx));
    } else if (shape.kind == QLatin1String("circle")) {
        SetPaints(painter, a, "#000000");
        const double r = Number(a, "r");
        painter.drawEllipse(QPointF(Number(a, "cx", 0.0), Number(a, "cy", 0.0)), r, r);
    } else {
        SetPaints(painter, a, "none");
        painter.drawLine(QPointF(Number(a, "x1", 0.0), Number(a, "y1", 0.0)),
                         QPointF(Number(a, "x2", 0.0), Number(a, "y2", 0.0)));
    }
}

QImage Render(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / icon.viewBox.width(), size / icon.viewBox.height());
    painter.translate(-icon.viewBox.topLeft());
    for (const Shape& shape : icon.shapes) DrawShape(painter, shape);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    try {
        const Icon icon = ReadIcon(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        if (!output.mkpath(QStringLiteral("."))) Fail(output.path() + QStringLiteral(": cannot be made"));
        for (int i = 3; i < argc; ++i) {
            bool ok = false;
            const int size = QString::fromLatin1(argv[i]).toInt(&ok);
            if (!ok || size < 1) Fail(QStringLiteral("%1 is not a size").arg(QString::fromLatin1(argv[i])));
            const QString path = output.filePath(QStringLiteral("drevanto-%1.png").arg(size));
            if (!Render(icon, size).save(path, "PNG")) Fail(path + QStringLiteral(": cannot be written"));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
