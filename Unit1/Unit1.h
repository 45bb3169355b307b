// The main window: the oscillator's schematic with the six entry fields on
// it, the result box and the Calculate and Exit buttons.
#pragma once

#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"

class TForm1 : public ui::TForm {
public:
    ui::TButton* Button1;
    ui::TButton* Button2;
    ui::TEdit* Edit1;
    ui::TEdit* Edit2;
    ui::TEdit* Edit3;
    ui::TEdit* Edit4;
    ui::TEdit* Edit5;
    ui::TEdit* Edit6;
    ui::TMemo* Memo1;
    ui::TImage* Image1;

    // Calculate: the six fields into C1, C2, C3, Cs, F1, F2, the crystal,
    // and its line into Memo1. Catches nothing.
    void Button2Click(QObject* Sender);
    // Exit.
    void Button1Click(QObject* Sender);
    // Bound to no control. Enter in a field would move the focus along
    // Edit1..Edit6, Button2; Enter from anything else would be dropped.
    void EditKeyPress(QObject* Sender, char& Key);

    TForm1();
};

extern TForm1* Form1;
