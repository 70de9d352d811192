#pragma once

#include <QComboBox>
#include <QPixmap>
#include <functional>
#include <optional>

#include "Color.h"

namespace drevanto {

// A drop-down list of colours, each shown as a swatch with its name: first an
// entry for a custom colour, then the standard, the extended and the system
// colours. Any 32-bit value given to SetSelected comes back unchanged from
// Selected() as long as the user leaves the picker alone; a value that no list
// holds goes into the custom entry.
class ColorBox : public QComboBox {
    Q_OBJECT

public:
    // Asks the user for a colour, starting from the current one; no value
    // means the user cancelled.
    using Chooser = std::function<std::optional<Color>(Color current)>;

    static constexpr int kCustomIndex = 0;

    explicit ColorBox(QWidget* parent = nullptr);

    Color Selected() const;
    void SetSelected(Color value);

    // The colour the custom entry holds now (also when another entry is selected).
    Color CustomColor() const;

    // The colour of the entry at index, as it is stored.
    Color ColorAt(int index) const;

    // Replaces the colour chooser that the custom entry opens.
    void SetChooser(Chooser chooser);

    // The chooser used unless another is set: the toolkit's colour dialog.
    static std::optional<Color> AskWithColorDialog(QWidget* parent, Color current);

protected:
    bool event(QEvent* event) override;

private:
    void AddEntry(const QString& name, Color value);
    void SetCustomColor(Color value);
    void RepaintSwatches();
    void EntryActivated(int index);
    void PickCustomColor();

    Chooser chooser_;
    // The entry the user had before choosing the custom one; a cancelled
    // chooser goes back to it.
    int settledIndex_ = kCustomIndex;
};

// The picture of a colour in the list: the colour inside a thin dark frame.
QPixmap ColorSwatch(Color value, const QSize& size);

}  // namespace drevanto
