// The painter draws every face the layout measures with the family and weight it was measured in:
// "Arial Black" was drawn as plain Arial, narrower than the room laid out for it.
#include "platform/FaceMetrics.h"
#include "qt/QtFaces.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScreenFaces, ThePainterDrawsEachFaceAsMeasured)
{
    for (const platform::ScreenFace& face : platform::ScreenFaces()) {
        const std::string name(face.name);
        const platform::qt::FaceChoice choice = platform::qt::ChooseFace(name);
        EXPECT_EQ(choice.family.toStdString(), std::string(face.family)) << name;
        EXPECT_EQ(choice.tamil, face.tamil) << name;
        if (face.heavy) {
            EXPECT_TRUE(choice.bold) << name;
        }
    }
}
