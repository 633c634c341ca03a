// The four dialogs that ask for the path of a file and let the hosted link builder build
// it: frmSsiExec (a command or CGI program with its arguments) and the two-mode dialogs
// frmSsiFLastMod, frmSsiFSize and frmSsiInclude, whose mode string chooses between a
// direct file and a virtual path.
#pragma once

#include "SsiDialogParts.h"

namespace zova::ssi {

// What the four share: the hosted link builder ZoUrlBdr1, given the settings when the
// dialog is created; the file button that asks it for a link; the read-only path box
// that its NewLinkCreated fills, and Insert enabled while that box is not empty.
class SsiPathDialog : public SsiDialog {
public:
    forms::Ctl<forms::HostedControl> ZoUrlBdr1{this, "ZoUrlBdr1"};
    forms::Ctl<forms::CommandButton> cmdFile{this, "cmdFile"};
    forms::TextBox& pathBox() const { return *path_; }

protected:
    SsiPathDialog(const forms::FormDesign& design, std::string_view pathBoxName);
    void Form_Initialize() override;

private:
    void cmdFile_Click();
    void ZoUrlBdr1_NewLinkCreated(Variant& Url, Variant& Text);
    void PathBox_Change();
    forms::Ctl<forms::TextBox> path_;
};

class frmSsiExec : public SsiPathDialog {
public:
    frmSsiExec();
    forms::Ctl<forms::TextBox> CCommand{this, "CCommand"};
    forms::Ctl<forms::OptionButton> CCmd{this, "CCmd"};
    forms::Ctl<forms::OptionButton> CCgi{this, "CCgi"};
    forms::Ctl<forms::Frame> Frame4{this, "Frame4"};
    forms::Ctl<forms::TextBox> CArgList{this, "CArgList"};

    // The quoted command with its arguments, and " cmd=" or " cgi="; built by Insert.
    String SExec;
    String SExecFilter;

protected:
    void cmdOk_Click() override;

private:
    void CCmd_Click();
    void CCgi_Click();
};

// A dialog of two modes, Direct (" file=") and Virtual (" virtual="), chosen by its mode
// string in the deliverable's module data before the dialog loads.
class SsiModeDialog : public SsiPathDialog {
public:
    forms::CtlArray<forms::OptionButton> COption{this, "COption"};
    forms::Ctl<forms::Frame> Frame3{this, "Frame3"};

    // " file=", " virtual=", or empty when no mode was set.
    String Valeur;

protected:
    SsiModeDialog(const forms::FormDesign& design, std::string_view pathBoxName, String& modeString,
                  String captionStem);
    void Form_Load() override;
    void cmdOk_Click() override;
    // What a dialog does besides, once its mode is known.
    virtual void modeChosen(bool isVirtual) { (void)isVirtual; }

private:
    String& mode_;
    String captionStem_;
};

class frmSsiFLastMod : public SsiModeDialog {
public:
    frmSsiFLastMod();

protected:
    void Form_Activate() override;
};

class frmSsiFSize : public SsiModeDialog {
public:
    frmSsiFSize();

protected:
    void Form_Activate() override;
};

class frmSsiInclude : public SsiModeDialog {
public:
    frmSsiInclude();

protected:
    void modeChosen(bool isVirtual) override;
};

} // namespace zova::ssi
