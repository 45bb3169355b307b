#include "TForm.h"

#include "TApplication.h"
#include "TEdit.h"
#include "X11FrameExtents.h"
#include "X11IconName.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui {

TForm::TForm() : QWidget(nullptr) { SetBorderIcons(true); }

void TForm::SetIconName(const QString& name)
{
    setWindowIconText(name);
    if (testAttribute(Qt::WA_WState_Created))
        SetX11IconName(this, name);
}

void TForm::SetCaption(const QString& caption)
{
    caption_ = caption;
    UpdateTitle();
}

void TForm::UpdateTitle()
{
    // A title has no reading order of its own: embed it right-to-left.
    if (layoutDirection() == Qt::RightToLeft)
        setWindowTitle(QChar(0x202B) + caption_ + QChar(0x202C));
    else
        setWindowTitle(caption_);
}

void TForm::SetClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    UpdateSizeLimits();
}

void TForm::UpdateSizeLimits()
{
    // A maximized start makes the window screen-sized; otherwise it keeps
    // its fixed size.
    if (isMaximized()) {
        setMinimumSize(clientSize_);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(clientSize_);
    }
}

void TForm::SetBorderIcons(bool minimize)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void TForm::SetColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::SetBiDiMode(TBiDiMode mode) { ui::SetBiDiMode(this, mode); }

void TForm::SetTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void TForm::ShowInState(TShowState state)
{
    switch (state) {
    case TShowState::Maximized:
        setWindowState(Qt::WindowMaximized);
        UpdateSizeLimits();
        show();
        break;
    case TShowState::MinimizedNoActivate:
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    case TShowState::Default:
        show();
        break;
    }
}

QSize TForm::FrameSize() const
{
    const QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    return size().grownBy(frame);
}

// On Wayland the compositor places top-level windows and Qt drops the
// position; the call is harmless there.
void TForm::CenterOnPrimaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = FrameSize();
    const QPoint place(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                       area.y() + std::max(0, (area.height() - outer.height()) / 2));
    if (QWindow* window = windowHandle())
        window->setFramePosition(place);
    else
        move(place);
}

void TForm::RecenterOnceFramed()
{
    if (!recentringPending_ || FrameSize() == size() || isMaximized())
        return;
    recentringPending_ = false;
    frameWatch_.reset();
    CenterOnPrimaryScreen();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    SetX11IconName(this, windowIconText());
    if (position_ == TPosition::poScreenCenter) {
        CenterOnPrimaryScreen();
        // The window manager frames the window only once it is up; the
        // centring is redone once for the frame's real size.
        recentringPending_ = FrameSize() == size();
        if (recentringPending_)
            frameWatch_ = X11FrameExtentsWatch::Start(this, [this] { RecenterOnceFramed(); });
    }
    if (activeControl_) {
        activeControl_->setFocus(Qt::OtherFocusReason);
        if (auto* edit = dynamic_cast<TEdit*>(activeControl_); edit && edit->AutoSelect())
            edit->selectAll();
    }
}

bool TForm::event(QEvent* event)
{
    if (recentringPending_) {
        // Other window managers may have told the frame by now.
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::WindowActivate)
            RecenterOnceFramed();
    }
    return QWidget::event(event);
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        UpdateTitle();
    else if (event->type() == QEvent::WindowStateChange && !clientSize_.isEmpty())
        UpdateSizeLimits();
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the main form ends the run.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

}  // namespace ui
