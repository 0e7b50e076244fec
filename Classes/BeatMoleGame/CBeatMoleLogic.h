#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// One live mole: it lives so long, or a little while after it was hit.
class CMoleInfo {
public:
    CMoleInfo(int score, float life, int wave) : m_score(score), m_life(life), m_wave(wave) {}
    virtual ~CMoleInfo() = default;

    /// Ages the mole; answers whether it is to go.
    bool update(float seconds);
    bool judgeWillDie() const;
    bool judgeCanClick() const { return !m_hit && m_elapsed < m_life; }

    void markHit() { m_hit = true; }
    int getScore() const { return m_score; }
    float getLife() const { return m_life; }
    int getWave() const { return m_wave; }
    bool isHit() const { return m_hit; }

private:
    int m_score;
    float m_life;
    float m_elapsed = 0;
    bool m_hit = false;
    float m_sinceHit = 0;
    int m_wave;
};

/// The rules of whack-a-mole: eight waves, each after its own wait, raise one to four moles in free holes; a hit
/// scores that mole and knocks down the rest of its wave, which score nothing.
class CBeatMoleLogic {
public:
    static constexpr int kHoleCount = 9;
    static constexpr int kWaveCount = 8;
    static constexpr float kMoleLife = 1.0f;
    /// After the last wave rose, the game ends so much later.
    static constexpr float kEndSeconds = 1.2f;

    struct Wave {
        float wait = 0;
        int count = 0;
    };
    using Waves = std::array<Wave, kWaveCount>;

    struct Hit {
        int score = 0;
        std::vector<int> knocked; ///< The other holes of the same wave.
    };

    /// Draws the eight waves.
    CBeatMoleLogic();
    explicit CBeatMoleLogic(const Waves& waves) : m_waves(waves) {}
    virtual ~CBeatMoleLogic() = default;

    static Wave drawWave();
    static int drawMoleScore();

    void update(float seconds);
    bool isUpdateOver() const { return m_wave >= kWaveCount; }
    bool isGameOver() const { return isUpdateOver() && m_endClock >= kEndSeconds; }

    bool judgeExistinMole(int hole) const;
    const CMoleInfo* getMole(int hole) const;
    int getExistMole_HoleNumber() const;
    int getEmpty_HoleNumber() const { return kHoleCount - getExistMole_HoleNumber(); }

    /// Raises so many moles in distinct free holes.
    void generateRandomMole(int count, float life);
    /// The holes raised by the last step, in the order drawn.
    const std::vector<int>& getNewMoles() const { return m_newMoles; }
    void cleanNewMoleInfo() { m_newMoles.clear(); }

    /// Hits the mole of a hole; nothing when there is none that can be hit.
    std::optional<Hit> hitMole(int hole);

    int getWaveCounter() const { return m_wave; }
    const Waves& getWaves() const { return m_waves; }
    int getTotalScore() const { return m_score; }

private:
    void caculateMoleAppearInfo();
    std::vector<int> findSameRoundMole(int hole);

    int m_wave = 0;
    float m_totalClock = 0;
    float m_sinceWave = 0;
    std::array<std::unique_ptr<CMoleInfo>, kHoleCount> m_moles;
    std::vector<int> m_newMoles;
    int m_score = 0;
    float m_endClock = 0;
    Waves m_waves{};
};
