/*
 * Supplies a node type with slots of several kinds, and a fixture that registers it so that panel
 * JSON can create it by name. Describe ties the JSON field names to the members, and the fixture's
 * Sample fetches a loaded node as its concrete type.
 */
#pragma once

#include "support/ui/ui_test.h"
#include "ui/model/values/localisation_value.h"

namespace Testing {

/// A node with slots of several kinds, which notes its hooks.
class SampleNode : public Quorbit::Ui::UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<SampleNode>& type) {
        type.Extends<UiDataStorageNode>()
            .Field("count", &SampleNode::count)
            .Field("colour", &SampleNode::colour)
            .Field("label", &SampleNode::label)
            .Field("parameter", &SampleNode::parameter)
            .Field("glow", &SampleNode::glow)
            .Field("partner", &SampleNode::partner);
    }

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override {
        UiDataStorageNode::OnInitialise(original);
        label.Initialise(GetLocalisationConverter());
        // Lets a test prove that a node shared or loaded repeatedly was initialised once.
        ++initialisations;
    }

    IntegerValue count;
    ColourValue colour;
    LocalisationValue label;
    StringIntPairValue parameter;
    FloatShaderValue glow;
    Engine::Handle<UiDataStorageNode> partner;
    int initialisations = 0;
};

class SampleNodeTest : public UiTest {
protected:
    // Registration has to come before the first panel that names this type is loaded.
    SampleNodeTest() { Base::GetTypes().Add<SampleNode>("SampleNode"); }

    Engine::Handle<SampleNode> Sample(const std::string& name) const { return GetNode<SampleNode>(name); }
};

}  // namespace Testing
