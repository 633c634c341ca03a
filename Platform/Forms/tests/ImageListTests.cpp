#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

TEST(ImageList, PicturesByKeyAndByNumber) {
    static const FormDesign d{
        .name = "frmImagesTest",
        .caption = u"Images",
        .controls =
            {{make<ImageList>,
              "FilesImages",
              "",
              {},
              u"",
              {{u"ListImage", u"Closed"}, {u"ListImage", u"Open"}, {u"ListImage", u"MyComp"}}}},
    };
    auto form = std::make_shared<Form>(d);
    auto& images = dynamic_cast<ImageList&>(*form->findControl("FilesImages"));
    EXPECT_EQ(images.listImages().count(), 3);
    EXPECT_EQ(images.listImage(Variant(int32_t(2))).key(), u"Open");
    EXPECT_EQ(images.listImage(Variant(u"MyComp")).index(), 3);
    EXPECT_EQ(readPropertyPath(images, "ListImages(\"Closed\").Index").toLong(), 1);
    EXPECT_EQ(readPropertyPath(images, "ListImages.Count").toLong(), 3);
    struct Row {
        Variant ref;
        int32_t error;
    };
    for (const auto& [ref, error] : {Row{Variant(u"closed"), 35601}, // keys compare exactly
                                     Row{Variant(int32_t(0)), 35600},
                                     Row{Variant(int32_t(4)), 35600}, Row{Variant(), 35600}}) {
        try {
            images.listImage(ref);
            ADD_FAILURE() << toUtf8(ref.toString());
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), error) << toUtf8(ref.toString());
        }
    }
    images.add(Variant(int32_t(1)), Variant(u"NetHood"), u"nethood");
    EXPECT_EQ(images.listImage(Variant(u"Closed")).index(), 2);
    EXPECT_THROW(images.add(Variant::missing(), Variant(u"Open"), u"x"), AutomationError);
    images.remove(Variant(u"Open"));
    EXPECT_EQ(images.listImages().count(), 3);
    EXPECT_NO_THROW(checkPictureReference(&images, Variant()));
    EXPECT_THROW(checkPictureReference(nullptr, Variant(u"Open")), AutomationError);
}
