// A ZoSsi placed in a test container with a host document, and the scripted author who
// answers its dialogs.
#pragma once

#include "ZoSsi.h"

#include "Modules/Common/tests/ControlTestSupport.h"

#include "Platform/Forms/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace zova::ssi::testing {

// Members are initialised in declaration order, so lines, the presenter and its scope, site, doc
// and events all exist before newControl runs for ssi.
struct SsiFixture : ::testing::Test {
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    // Every line the presenter prints is appended to lines. Script failures go to failures through
    // the hook the constructor sets.
    forms::ScriptedPresenter author{
        {[this](const std::string& l) { lines.push_back(l); }, nullptr}};
    forms::PresenterScope scope{author};
    std::shared_ptr<zova::testing::RecordingSite> site =
        std::make_shared<zova::testing::RecordingSite>();
    std::shared_ptr<zova::testing::RecordingDocument> doc =
        std::make_shared<zova::testing::RecordingDocument>();
    std::shared_ptr<zova::testing::EventRecorder> events =
        std::make_shared<zova::testing::EventRecorder>();
    std::shared_ptr<ZoSsi> ssi = newControl();

    SsiFixture() {
        author.setFailureHook([this](const std::string& f) { failures.push_back(f); });
    }
    // At teardown, author.check() must return true or the test fails.
    ~SsiFixture() override { EXPECT_TRUE(author.check()); }

    // Every control made here shares the fixture's site, document and event recorder. A second
    // control's events therefore land in the same recorder.
    std::shared_ptr<ZoSsi> newControl() {
        auto s = std::make_shared<ZoSsi>();
        s->setSite(site);
        s->initProperties();
        s->events().connect(events);
        putRefProperty(s, u"HtmlDocument", doc);
        return s;
    }
    void set(StringView name, Variant value) { putProperty(ssi, name, std::move(value)); }
    void call(StringView method) { callMethod(ssi, method); }
    String text() { return doc->model().text(); }
};

} // namespace zova::ssi::testing
