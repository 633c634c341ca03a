// The wizards of the server-side SendMail object.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

struct MailProperty {
    const char* name;
    const char16_t* caption;
    const char16_t* piece; // ".Bcc="
    SupportedTags tag;
};

const MailProperty properties[] = {
    {"utlSendMailBcc", u"SendMail.Bcc", u".Bcc=", utlStSendMailBcc},
    {"utlSendMailBody", u"SendMail.Body", u".Body=", utlStSendMailBody},
    {"utlSendMailCc", u"SendMail.Cc", u".Cc=", utlStSendMailCc},
    {"utlSendMailErrorsTo", u"SendMail.ErrorsTo", u".Errorsto=", utlStSendMailErrorsTo},
    {"utlSendMailFrom", u"SendMail.From", u".From=", utlStSendMailFrom},
    {"utlSendMailOrganization", u"SendMail.Organization", u".Organization=",
     utlStSendMailOrganization},
    {"utlSendMailReplyTo", u"SendMail.ReplyTo", u".Replyto=", utlStSendMailReplyTo},
    {"utlSendMailSmtpServer", u"SendMail.SmtpServer", u".Smtpserver=", utlStSendMailSmtpServer},
    {"utlSendMailSubject", u"SendMail.Subject", u".Subject=", utlStSendMailSubject},
    {"utlSendMailTo", u"SendMail.To", u".To=", utlStSendMailTo},
};

// The error queries: the result form.
const MailProperty queries[] = {
    {"utlSendMailErrorCode", u"SendMail.ErrorCode()", u".errorCode()", utlStSendMailErrorCode},
    {"utlSendMailErrorMessage", u"SendMail.ErrorMessage()", u".errorMessage()",
     utlStSendMailErrorMessage},
};

} // namespace

NavFamily mailWizards() {
    NavFamily out{
        {"utlSendMailSend",
         [](ZoNetNav& ctl, CallArgs&) {
             auto mail = askString({u"SendMail.Send()", tabServer, mailLabel});
             if (mail)
                 ctl.InsertNavTag(*mail + u".send()", utlStSendMailSend);
         }},
    };
    for (const auto& m : properties)
        out.push_back(
            {m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                 auto a = askString2({m.caption, tabServer, mailLabel, stringLabel, false});
                 if (a)
                     ctl.InsertNavTag(a->first + m.piece + quoted(a->second), m.tag);
             }});
    for (const auto& m : queries)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto a = askString2({m.caption, tabServer, mailLabel, resultLabel});
                           if (a)
                               ctl.InsertNavTag(resultForm(a->second, a->first, m.piece), m.tag);
                       }});
    return out;
}

} // namespace zova::nav
