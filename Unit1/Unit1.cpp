#include "Unit1.h"

#include "ui/Cp1251Text.h"
#include "ui/Graphics.h"

#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <array>

TForm1* Form1 = nullptr;

namespace {

const QString FontName = QStringLiteral("Arial");

struct FieldDescription {
    ui::TEdit* TForm1::*edit;
    int left, top, width, height;
    int fontHeight;
};

// In road order: Edit1 is the road's first field (C1), Edit6 its last (F2).
constexpr std::array<FieldDescription, calc::FieldCount> Fields{{
    {&TForm1::Edit1, 127, 251, 36, 26, 15},
    {&TForm1::Edit2, 272, 122, 45, 26, 15},
    {&TForm1::Edit3, 336, 272, 45, 26, 15},
    {&TForm1::Edit4, 158, 222, 36, 26, 15},
    {&TForm1::Edit5, 94, 47, 85, 27, 16},
    {&TForm1::Edit6, 94, 78, 85, 27, 16},
}};

ui::TButton* MakeButton(TForm1* form, const char* caption, int left, void (TForm1::*click)(QObject*))
{
    auto* button = new ui::TButton(form);
    button->setGeometry(left, 336, 57, 25);
    button->setFont(ui::MakeFont(FontName, 13, true));
    button->SetCaption(QString::fromUtf8(caption));
    button->setAccessibleName(QString::fromUtf8(caption));
    button->OnClick = [form, click](QObject* sender) { (form->*click)(sender); };
    return button;
}

}  // namespace

TForm1::TForm1()
{
    // Everything reads right-to-left under that language support, except
    // Button1; the controls take it over as they are made.
    SetBiDiMode(ui::TBiDiMode::bdRightToLeftNoAlign);
    SetCaption(QStringLiteral("Расчёт Ld и Fo"));
    SetClientSize(595, 366);
    SetBorderIcons(true);
    SetPosition(ui::TPosition::poScreenCenter);
    SetColor(ui::clBtnFace());
    setFont(ui::MakeFont(FontName, 16, true));
    const QString icon = QStringLiteral(":/ldfo/icon.png");
    setWindowIcon(QIcon(QPixmap::fromImage(ui::TImage::ReadPicture(icon))));

    // Created first so that the fields lie on top of it.
    Image1 = new ui::TImage(this);
    Image1->setGeometry(8, 8, 580, 320);
    Image1->LoadPicture(QStringLiteral(":/ldfo/schematic.png"), QSize(590, 320));

    for (int i = 0; i < calc::FieldCount; ++i) {
        const FieldDescription& field = Fields[i];
        auto* edit = new ui::TEdit(this);
        edit->setGeometry(field.left, field.top, field.width, field.height);
        edit->setFont(ui::MakeFont(FontName, field.fontHeight, true));
        edit->SetColor(ui::clAqua);
        edit->setText(ui::FromCp1251(calc::DefaultFieldTexts[i]));
        // The quantity's name, as the label beside the field in the picture.
        edit->setAccessibleName(ui::FromCp1251(calc::FieldNames[i]));
        this->*field.edit = edit;
    }

    Memo1 = new ui::TMemo(this);
    Memo1->setGeometry(8, 336, 457, 25);
    Memo1->setFont(ui::MakeFont(FontName, 15, true));
    Memo1->SetColor(ui::clInfoBk());
    Memo1->SetReadOnly(true);
    Memo1->SetAlignment(Qt::AlignHCenter);
    Memo1->SetWordWrap(true);
    Memo1->setAccessibleName(QStringLiteral("Результат"));

    Button2 = MakeButton(this, "Расчёт", 472, &TForm1::Button2Click);
    Button1 = MakeButton(this, "Выход", 530, &TForm1::Button1Click);

    SetTabOrder({Button1, Button2, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Memo1});
    SetActiveControl(Edit1);

    ui::SetBiDiMode(Button1, ui::TBiDiMode::bdLeftToRight);
}

void TForm1::Button2Click(QObject*)
{
    // Reading a field changes nothing, so the six are read first and the
    // road stores them one by one.
    calc::FieldTexts texts;
    for (int i = 0; i < calc::FieldCount; ++i)
        texts[i] = ui::ToCp1251((this->*Fields[i].edit)->text());
    calc::RunRoad(texts);
    Memo1->SetText(ui::FromCp1251(calc::FormatResultLine(calc::Ld, calc::Fo)));
}

void TForm1::Button1Click(QObject*) { Form1->Close(); }

void TForm1::EditKeyPress(QObject* Sender, char& Key)
{
    if (Key != '\r')
        return;
    const std::array<QWidget*, 7> chain{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Button2};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        if (Sender == chain[i]) {
            chain[i + 1]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    Key = '\0';
}
