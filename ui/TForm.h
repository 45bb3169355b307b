// A top-level window with a fixed client area, placed by its Position and
// giving the focus to its ActiveControl when first shown.
#pragma once

#include "BiDiMode.h"
#include "PlatformSettings.h"
#include "X11FrameExtents.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace ui {

enum class TPosition { poDesigned, poScreenCenter };

class TForm : public QWidget {
public:
    TForm();

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // What taskbars show for the window: the application title.
    void SetIconName(const QString& name);

    // A single fixed frame: the user cannot resize the window.
    void SetClientSize(int width, int height);
    // The window menu and the close box always; a minimize box on request;
    // never a maximize box.
    void SetBorderIcons(bool minimize);
    void SetPosition(TPosition position) { position_ = position; }
    void SetColor(const QColor& color);
    void SetBiDiMode(TBiDiMode mode);
    void SetActiveControl(QWidget* control) { activeControl_ = control; }
    // The controls in their TabOrder: Tab goes along it and wraps around.
    void SetTabOrder(std::initializer_list<QWidget*> controls);

    void ShowInState(TShowState state);
    void Close() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize FrameSize() const;
    void CenterOnPrimaryScreen();
    void RecenterOnceFramed();
    void UpdateTitle();
    void UpdateSizeLimits();

    QString caption_;
    QSize clientSize_;
    TPosition position_ = TPosition::poDesigned;
    QWidget* activeControl_ = nullptr;
    bool shownBefore_ = false;
    bool recentringPending_ = false;
    std::unique_ptr<X11FrameExtentsWatch> frameWatch_;
};

}  // namespace ui
