/*
 * Runs the road sheet job against real Qt printer devices that write PDF files into temporary
 * directories, then judges the result from the bytes on disk. Results go through the derived-road
 * calculation into the print job, which drives the device through the Printer interface, so a
 * wrapper can stand between them and fail on purpose. Page counts and sizes are read back by
 * pattern matching on the PDF text. The dialog tests block in a modal loop, so their answer has to
 * be scheduled before the dialog is executed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "DerivedRoads.h"
#include "ErrorText.h"
#include "PrintSheet.h"
#include "QtPrintDialog.h"
#include "QtPrinter.h"

namespace drevanto {
namespace {

const QString kTitle = QStringLiteral("Drevanto");

// Every result differs from the one before it, so each starts a new column of the main road and
// the count fixes the number of pages.
std::string Alternating(int count) {
    std::string road;
    for (int i = 0; i < count; ++i) road += i % 2 == 0 ? 'B' : 'P';
    return road;
}

void PrintGame(Printer& printer, const std::string& main) {
    const DerivedRoads roads = CalculateDerivedRoads(main);
    PrintRoadSheet(printer, kTitle, main, roads.bigEye, roads.small, roads.cockroach);
}

// A PDF printer in portrait, as a user might have left it.
void MakePdf(QPrinter& device, const QString& path) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(path);
    device.setPageOrientation(QPageLayout::Portrait);
}

// A file that can't be opened gives an empty array, which later counts as zero pages instead of
// stopping the test.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The page objects of a PDF: "/Type /Page", not "/Type /Pages".
int PageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// Width and height of every page's MediaBox.
std::vector<std::pair<double, double>> MediaBoxes(const QByteArray& pdf) {
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    std::vector<std::pair<double, double>> sizes;
    // The box holds two opposite corners, so the size is their difference: [0 0 842 595] gives 842
    // by 595.
    for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf)))
        sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    return sizes;
}

// A page holds 42 columns, so 90 alternating hands split into 42, 42 and 6. The device starts in
// portrait, so wide pages can only come from the job itself.
TEST(QtPrinterTest, NinetyHandsPrintOnThreeLandscapePdfPages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QPrinter device(QPrinter::HighResolution);
    MakePdf(device, path);
    QtPrinter printer(device);
    PrintGame(printer, Alternating(90));

    const QByteArray pdf = ReadFile(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(PageCount(pdf), 3);
    const auto boxes = MediaBoxes(pdf);
    ASSERT_FALSE(boxes.empty());
    for (const auto& [width, height] : boxes) EXPECT_GT(width, height);
    EXPECT_EQ(device.docName(), kTitle);
    // QFile::copy doesn't overwrite, so an existing file at the target path stays as it was.
    if (qEnvironmentVariableIsSet("DREVANTO_KEEP_SHEET"))
        QFile::copy(path, qEnvironmentVariable("DREVANTO_KEEP_SHEET"));
}

TEST(QtPrinterTest, PrintableAreaIsLandscapeOnceTheJobBegins) {
    QTemporaryDir dir;
    QPrinter device(QPrinter::HighResolution);
    MakePdf(device, dir.filePath(QStringLiteral("area.pdf")));
    QtPrinter printer(device);
    printer.SetOrientationLandscape();
    printer.BeginDoc();
    EXPECT_GT(printer.PageWidth(), printer.PageHeight());
    EXPECT_EQ(printer.Canvas().Width(), printer.PageWidth());
    EXPECT_EQ(printer.Canvas().Height(), printer.PageHeight());
    printer.EndDoc();
}

TEST(QtPrinterTest, PrinterThatCannotBeginReportsAnErrorAndWritesNothing) {
    QTemporaryDir dir;
    // The subdirectory is never created, so the output file can't be opened.
    const QString path = dir.filePath(QStringLiteral("missing/sheet.pdf"));
    QPrinter device(QPrinter::HighResolution);
    MakePdf(device, path);
    QtPrinter printer(device);
    try {
        PrintGame(printer, "BPB");
        ADD_FAILURE() << "no error reached the caller";
    } catch (const TextError& error) {
        EXPECT_EQ(error.Text(), QStringLiteral("The printer could not start the document"));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// A printer whose second page cannot be started, over a real one.
class FailingSecondPage : public Printer {
public:
    // Keeps only a reference, so the wrapped printer must outlive this object.
    explicit FailingSecondPage(Printer& inner) : inner_(inner) {}
    void SetTitle(const QString& title) override { inner_.SetTitle(title); }
    void SetOrientationLandscape() override { inner_.SetOrientationLandscape(); }
    void BeginDoc() override { inner_.BeginDoc(); }
    int PageWidth() const override { return inner_.PageWidth(); }
    int PageHeight() const override { return inner_.PageHeight(); }
    // Throws without telling the inner printer, whose job is still open on page one until Abort is
    // forwarded to it.
    void NewPage() override { throw TextError(QStringLiteral("Out of paper")); }
    void EndDoc() override { inner_.EndDoc(); }
    void Abort() override { inner_.Abort(); }
    void SetBrushSolid() override { inner_.SetBrushSolid(); }
    // The return type is qualified because the method's own name hides the Canvas type inside the
    // class.
    drevanto::Canvas& Canvas() override { return inner_.Canvas(); }

private:
    Printer& inner_;
};

TEST(QtPrinterTest, JobThatFailsHalfWayLeavesNoHalfSheetBehind) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("half.pdf"));
    QPrinter device(QPrinter::HighResolution);
    MakePdf(device, path);
    QtPrinter printer(device);
    FailingSecondPage failing(printer);
    EXPECT_THROW(PrintGame(failing, Alternating(90)), TextError);
    EXPECT_FALSE(QFile::exists(path));
    // The printer can print again afterwards.
    PrintGame(printer, "BPB");
    EXPECT_EQ(PageCount(ReadFile(path)), 1);
}

// Answers the modal dialog once it shows.
void WhenDialogShows(const std::function<void(QDialog*)>& answer) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The dialog isn't up yet; the timer keeps running and looks again 10 ms later.
        if (!dialog) return;
        timer->stop();
        // Deletion is deferred because this lambda runs from the timer's own signal.
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}

TEST(QtPrintDialogTest, CancellingGivesNoPrinter) {
    QtPrintDialog dialog;
    WhenDialogShows([](QDialog* shown) { shown->reject(); });
    EXPECT_EQ(dialog.Execute(nullptr), nullptr);
}

TEST(QtPrintDialogTest, PdfFileChosenInTheDialogIsTheOneWritten) {
    QTemporaryDir dir;
    QtPrintDialog dialog;
    MakePdf(dialog.Device(), dir.filePath(QStringLiteral("offered.pdf")));
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // Capturing by reference works because the answer runs while Execute is still blocking, with
    // the path in scope.
    WhenDialogShows([&chosen](QDialog* shown) {
        auto* name = shown->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (name) name->setText(chosen);
        shown->accept();
    });
    Printer* printer = dialog.Execute(nullptr);
    ASSERT_NE(printer, nullptr);
    // The 43rd column is one more than a page holds, hence two pages.
    PrintGame(*printer, Alternating(43));
    EXPECT_EQ(PageCount(ReadFile(chosen)), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("offered.pdf"))));
}

}  // namespace
}  // namespace drevanto
