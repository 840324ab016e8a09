// The main window's character: showing it in the fields, storing the fields
// back into it, and the commands on the list of characters.

#include "MainForm.h"

#include "ComboBoxes.h"
#include "MiscFunctions.h"
#include "SharedState.h"
#include "ui_MainForm.h"

#include "document/SchemaAll.h"
#include "platform/Dialogs.h"

#include <QSignalBlocker>

namespace {

// The number fields' values that stand for "not set".
constexpr int NoPanicTreshold = -10001;
constexpr int NoRank = -1;
constexpr int NoReputation = -1;

// The element values of the crouch types, by item position.
const QStringList CrouchTypeValues = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1")};

QString numberOrEmpty(int value, int unset)
{
    return value == unset ? QString() : QString::number(value);
}

// A memo's text exactly as it holds it; line breaks as "\n".
QString memoText(const QPlainTextEdit *memo)
{
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void attention(const QString &text)
{
    Dialogs().ShowMessageBox({QStringLiteral("Внимание!"), text});
}

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

int TForm1::selectedCharacterPosition() const
{
    const QList<QListWidgetItem *> selected = ui->LBCharList->selectedItems();
    return selected.isEmpty() ? -1 : ui->LBCharList->row(selected.first());
}

void TForm1::LBCharListClick()
{
    const int position = selectedCharacterPosition();
    if (position < 0)
        return;
    ui->GBQuimo->setVisible(true);
    CurrentCharacter = CurrentRoot->Get_Specific_character()->Get_Item(position);
    ui->LabelTotalChars->setText(QString::number(position));
    // Hold the element for the whole show, whatever the handlers do meanwhile.
    const auto character = CurrentCharacter;

    ui->EditCID->setText(character->Get_Id());
    ui->CBNoRandom->setChecked(character->Get_No_random() == 1);
    ui->CBTeamDefault->setChecked(character->Get_Team_default() == 1);
    showName(character->Get_Name());
    showBio(character->Get_Bio());
    ui->EditIcon->setText(character->Get_Icon());
    showClass(character->Get_Class_());
    // A box without items leaves its field unread.
    if (ui->CBCommunity->count() > 0)
        SelectItem(ui->CBCommunity, IndexOfItem(ui->CBCommunity, character->Get_Community()));
    ui->EditModel->setText(character->Get_Visual());
    ui->EditVoice->setText(character->Get_Snd_config());
    showCrouchType(character->Get_Crouch_type());
    ui->EditPanic->setText(numberOrEmpty(character->Get_Panic_treshold(), NoPanicTreshold));
    ui->EditRank->setText(numberOrEmpty(character->Get_Rank(), NoRank));
    ui->EditReputation->setText(numberOrEmpty(character->Get_Reputation(), NoReputation));
    const auto money = character->Get_Money();
    ui->EditMoneyMin->setText(QString::number(money->Get_Min()));
    ui->EditMoneyMax->setText(QString::number(money->Get_Max()));
    ui->CBMoneyInfinite->setChecked(money->Get_Infinitive() == 1);
    if (ui->CBTerrain->count() > 0)
        SelectItem(ui->CBTerrain, IndexOfItem(ui->CBTerrain, character->Get_Terrain_sect()));

    ui->LBActorDialog->clear();
    const auto actorDialogs = character->Get_Actor_dialog();
    for (int i = 0; i < actorDialogs->Count(); ++i)
        ui->LBActorDialog->addItem(actorDialogs->Get_Item(i));
    ui->LBStartDialog->clear();
    const auto startDialogs = character->Get_Start_dialog();
    for (int i = 0; i < startDialogs->Count(); ++i)
        ui->LBStartDialog->addItem(startDialogs->Get_Item(i));
    ui->MemoInv->setPlainText(character->Get_Supplies());
}

// A name generator's identifier selects it and its Russian caption; any other
// name is shown as typed text beside its caption from the string table.
void TForm1::showName(const QString &name)
{
    const int generator = IndexOfItem(ui->CBName, name);
    if (generator >= 0) {
        SelectItem(ui->CBName, generator);
        SelectItem(ui->CBnamerus, generator);
        return;
    }
    SelectItem(ui->CBName, -1);
    {
        const QSignalBlocker blocker(ui->CBName);
        ui->CBName->setEditText(name);
    }
    SelectItem(ui->CBnamerus, -1);
    if (const std::optional<QString> caption = BioNames.LookupBioText(name)) {
        const QSignalBlocker blocker(ui->CBnamerus);
        ui->CBnamerus->setEditText(*caption);
    }
}

void TForm1::showBio(const QString &bio)
{
    ui->EditBio->setText(bio);
    if (const std::optional<QString> text = BioNames.LookupBioText(bio))
        ui->MemoBio->setPlainText(*text);
}

void TForm1::showClass(const QString &characterClass)
{
    const int index = IndexOfItem(ui->CBClass, characterClass);
    SelectItem(ui->CBClass, index);
    if (index < 0) {
        const QSignalBlocker blocker(ui->CBClass);
        ui->CBClass->setEditText(characterClass);
    }
}

void TForm1::showCrouchType(const QString &crouchType)
{
    const QSignalBlocker blocker(ui->CBCrouchType);
    ui->CBCrouchType->setCurrentIndex(int(CrouchTypeValues.indexOf(crouchType)));
}

void TForm1::BtnSavePersClick()
{
    if (!CurrentCharacter)
        return;
    // Every step writes into the element that was current when the store began.
    const auto character = CurrentCharacter;
    character->Set_Id(ui->EditCID->text());
    storeName(*character);
    storeBio(*character);
    storeClass(*character);
    character->Set_Icon(ui->EditIcon->text());
    character->Set_Community(SelectedItemText(ui->CBCommunity));
    character->Set_Visual(ui->EditModel->text());
    character->Set_Rank(StrToInt(ui->EditRank->text()));
    const QString reputation = ui->EditReputation->text();
    character->Set_Reputation(reputation.isEmpty() ? 0 : StrToInt(reputation));
    character->Set_Supplies(memoText(ui->MemoInv));
    character->Set_Terrain_sect(SelectedItemText(ui->CBTerrain));
    character->Set_Snd_config(ui->EditVoice->text());
    const int crouchType = ui->CBCrouchType->currentIndex();
    if (crouchType >= 0)
        character->Set_Crouch_type(CrouchTypeValues.at(crouchType));
    const QString panic = ui->EditPanic->text();
    if (!panic.isEmpty())
        character->Set_Panic_treshold(StrToInt(panic));
    character->Get_Money()->Set_Min(StrToInt(ui->EditMoneyMin->text()));
    character->Get_Money()->Set_Max(StrToInt(ui->EditMoneyMax->text()));
    character->Set_No_random(ui->CBNoRandom->isChecked() ? 1 : 0);
    character->Set_Team_default(ui->CBTeamDefault->isChecked() ? 1 : 0);
    character->Get_Money()->Set_Infinitive(ui->CBMoneyInfinite->isChecked() ? 1 : 0);
    const QStringList startDialogs = listLines(ui->LBStartDialog);
    character->Assign_Start_dialog(startDialogs, int(startDialogs.size()));
    Refresh_charlist();
}

// A picked generator is stored as it is. A typed identifier that is new gets a
// record of the string table with the Russian name; the Russian name of an
// unchanged identifier updates its first record, the one that is shown.
void TForm1::storeName(IXMLSpecific_characterType &character)
{
    const int generator = ui->CBName->currentIndex();
    if (generator >= 0) {
        character.Set_Name(ui->CBName->itemText(generator));
        return;
    }
    const QString id = ui->CBName->currentText();
    const QString russianName = ui->CBnamerus->currentText();
    if (id == character.Get_Name()) {
        const int first = BioNames.FindBioName(id);
        if (first >= 0 && BioNames.BioNames().at(first).Text != russianName) {
            BioNames.SetBioNameText(first, russianName);
            attention(QStringLiteral("Имя было изменено!"));
        }
        return;
    }
    if (BioNames.FindBioName(id) >= 0) {
        attention(QStringLiteral("Данный идентификатор уже используется!"));
        return;
    }
    BioNames.AppendBioName(id, russianName);
    character.Set_Name(id);
    attention(QStringLiteral("Добавлена новая запись!"));
}

// Only the first record of an unchanged identifier takes the edited text; a
// changed identifier always gets a record of its own.
void TForm1::storeBio(IXMLSpecific_characterType &character)
{
    const QString id = ui->EditBio->text();
    const QString text = memoText(ui->MemoBio);
    if (id == character.Get_Bio()) {
        const int first = BioNames.FindBioName(id);
        if (first >= 0 && BioNames.BioNames().at(first).Text != text) {
            BioNames.SetBioNameText(first, text);
            attention(QStringLiteral("Описание (bio) изменено!"));
        }
        return;
    }
    BioNames.AppendBioName(id, text);
    character.Set_Bio(id);
    attention(QStringLiteral("Добавлена новая запись bio!"));
}

// A class that the list lacks joins it.
void TForm1::storeClass(IXMLSpecific_characterType &character)
{
    const QString characterClass = ui->CBClass->currentText();
    if (characterClass == character.Get_Class_())
        return;
    character.Set_Class_(characterClass);
    int index = IndexOfItem(ui->CBClass, characterClass);
    if (index < 0) {
        AppendComboItem(ui->CBClass, characterClass);
        index = ui->CBClass->count() - 1;
    }
    SelectItem(ui->CBClass, index);
}

void TForm1::N19Click()
{
    const auto characters = CurrentRoot->Get_Specific_character();
    characters->Add();
    CurrentCharacter = characters->Get_Item(characters->Count() - 1);
    CurrentCharacter->Set_Id(QStringLiteral("new_char"));
    Refresh_charlist();
}

void TForm1::Delete_Pers()
{
    CurrentRoot->Get_Specific_character()->Delete(selectedCharacterPosition());
    Refresh_charlist();
}

void TForm1::N16Click()
{
    Delete_Pers();
}

// "Копировать" only lists the characters again.
void TForm1::N15Click()
{
    Refresh_charlist();
}

void TForm1::N6Click()
{
    ui->LBStartDialog->addItem(QStringLiteral("New_dialog"));
}

// The two name boxes stay at one position.
void TForm1::CBNameChange()
{
    const int position = ui->CBName->currentIndex();
    if (position != ui->CBnamerus->currentIndex())
        SelectItem(ui->CBnamerus, position);
}

void TForm1::CBnamerusChange()
{
    const int position = ui->CBnamerus->currentIndex();
    if (position != ui->CBName->currentIndex())
        SelectItem(ui->CBName, position);
}
