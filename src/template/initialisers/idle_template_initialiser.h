#pragma once

#include "template/initialisers/base_template_initialiser.h"
#include "template/initialisers/idle_template_initialiser_data.h"

namespace Template {

/// Starts an idle game. It chooses the player's local experiment, and with it the balance sheet.
class IdleTemplateInitialiser : public BaseTemplateInitialiser {
public:
    using Experiment = LocalExperiment;

    static void Describe(Base::TypeBuilder<IdleTemplateInitialiser>& type);

    Engine::Handle<Game::IdleGameManager> GetGameManager() const { return gameManager; }
    Engine::Handle<IdleTemplateExperimentManager> GetExperimentManager() const { return experimentManager; }
    Engine::Handle<BaseTemplateExperimentManager> GetBaseExperimentManager() const override;
    /// The balance sheet.
    Experiment::Sheet GetMetaDataStorage() const { return metaDataStorage; }
    Engine::Handle<IdleTemplateInitialiserData> GetEmbeddedData() const { return embeddedData; }
    std::string GetVersionText() const override;
    /// The economy never stores a balance that is not a finite number, so one in the save is damage: it is refused
    /// with the key named, before anything has been written.
    void CheckStoredGame(const SaveGame& game) const override;

    // Local experiments

    /// The player's. The first call of all chooses it and stores the choice.
    const Experiment& GetCurrentExperiment() const;
    /// The two control groups, then the experiments that run here. Fixed by its first use.
    const std::vector<const Experiment*>& GetExperimentList() const;
    const Experiment& GetDefaultExperiment() const { return firstControl; }
    /// Null unless new players are forced into one.
    const Experiment* GetForcedExperiment() const;
    bool GetExperimentDisabled(const Experiment& experiment) const;
    int GetExperimentPercentage(const Experiment& experiment) const;
    int GetTotalPercentage() const;
    /// Draws one by the percentages. Only players who read English take part.
    const Experiment& SelectExperiment() const;

    // Debug options

    std::optional<Game::ExperimentMode> GetDebugExperiment() const;
    void SetDebugExperiment(Game::ExperimentMode mode);
    void ClearDebugExperiment();
    std::string GetDebugExperimentName() const;

protected:
    void OnInitialise() override;
    void OnPause(bool paused) override;
    /// The game's own manager, acquired last as this initialises.
    virtual Engine::Handle<Game::IdleGameManager> AcquireGameManager() = 0;

private:
    const Experiment& FindStoredExperiment(std::string_view key) const;

    Engine::Handle<IdleTemplateInitialiserData> embeddedData;

    const Experiment firstControl{"Control 1"};
    const Experiment secondControl{"Control 2"};
    mutable std::vector<const Experiment*> experimentList;
    std::string previousSegment;
    Engine::Handle<Game::IdleGameManager> gameManager;
    Engine::Handle<IdleTemplateExperimentManager> experimentManager;
    Experiment::Sheet metaDataStorage;
};

}  // namespace Template
