/*
 * Read() also clears the mark set by Left(), so a failed read is due again only once the page has
 * been left after it.
 */
#include "matrix/CMatrixReadState.h"

namespace YKConfig {

void CMatrixReadState::Read(bool succeeded) {
    m_bRead = succeeded;
    m_bLeftSinceRead = false;
}

void CMatrixReadState::Left() { m_bLeftSinceRead = true; }

bool CMatrixReadState::ReadsOnVisit() const { return !m_bRead && m_bLeftSinceRead; }

bool CMatrixReadState::Held() const { return m_bRead; }

void CMatrixReadState::Built() { m_bBuilt = true; }

bool CMatrixReadState::UnreadOnVisit() const { return m_bBuilt && !m_bRead; }

}  // namespace YKConfig
